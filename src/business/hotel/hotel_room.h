#pragma once

#include "core/debt.h"
#include "core/kinds/worker.h"
#include "engine/scene/component.h"

namespace bm {

namespace Common {
class Bag;
}

/// A glimpse, beside the hotel, of its worker fetching a bill. Its clip's events set the pace.
class HotelRoom final : public Component {
public:
    /// From here on `price` is owed to the player. `finished` runs once the glimpse has gone.
    void Init(int price, WorkerType worker_type, int room_number, Callback finished);
    void OnAnimationEvent(std::string_view name, int value) override;
    void Update(float frame_time) override;

private:
    void CreateCoinBag();
    void GetCoinBag();
    void FinishAnim();

    int price_ = 0;
    Debt bill_;
    Ref<Common::Bag> bag_;
    Ref<Object> contents_;
    Callback finished_;
};

}  // namespace bm
