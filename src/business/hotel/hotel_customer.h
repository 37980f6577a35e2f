#pragma once

#include "core/kinds/customer.h"
#include "engine/anim/sequence.h"

namespace bm {

class HotelManager;
class PartsController;

/// The guest at the hotel's door, who walks up, rings three times, and leaves unless let in.
class HotelCustomer final : public Entity {
public:
    static constexpr int VISIT_INTERVAL = 60;
    static constexpr float BELL_INTERVAL = 5;

    float elapsed_time = 0;  ///< Counted towards the next arrival.

    /// From setting out for the door until out of sight again, either way.
    bool IsPresent() const { return bool(controller); }
    void Visit(HotelManager& hotel, CustomerType guest, int room);

private:
    void Walk(bool rightwards);
    void Wait();
    void RingBell();
    void ComeIn();
    void ShowLevelUp();
    void Clear();
    void SetFlipX(bool flip);
    void SetTappable(bool tappable);

    Ref<HotelManager> hm;
    CustomerType type = CustomerType::NONE;
    int room_id = 0;
    Ref<PartsController> controller;
    Ref<Object> bell;
    Sequence sequence;
    int bell_count = 0;  ///< Since the last admission, whichever guests rang.
};

}  // namespace bm
