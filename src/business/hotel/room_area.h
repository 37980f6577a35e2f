#pragma once

#include "core/data/hotel_data.h"
#include "engine/callback.h"

namespace bm {

class Object;
class Progress;

namespace Common {
class Bag;
}

/// Shows one of the hotel's rooms, while the interior is open.
class RoomArea {
public:
    RoomArea() = default;
    /// A free room, with `number` on its door plate.
    RoomArea(Object& root, int number);

    Object& root() const { return *root_; }
    int GetOrderInLayer() const;

    void ShowClosed();
    /// The guest at rest, over what is left of the stay.
    void ShowLodger(const HotelData::Room& room);
    /// The bill takes the guest's place. `paid` runs when it is collected.
    void OccurCoin(int price, Callback paid);

    bool HasBill() const;
    /// As a tap on the bag does, if there is one.
    void CollectBill();

    /// From the level that opens room `id`, a tap runs `call`.
    void SetLockIcon(int id, Callback call);
    void RemoveIcon();

private:
    void CreateProgress(Ticks time);

    Ref<Object> root_;
    Ref<Object> work_icon_;
    Ref<Object> customer_;
    Ref<Progress> progress_;
    Ref<Common::Bag> bag_;
};

}  // namespace bm
