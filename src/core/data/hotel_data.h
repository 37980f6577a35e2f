#pragma once

#include "core/kinds/customer.h"
#include "core/ticks.h"

namespace bm {

/// The hotel of the loaded farm. Every operation saves what it changes.
struct HotelData {
    static constexpr int LEVEL_MAX = 4;

    /// A guest without a time has come back from the farm and has yet to pay.
    struct Room {
        CustomerType type = CustomerType::NONE;
        Ticks time = 0;

        bool IsFree() const { return type == CustomerType::NONE; }
        bool IsLodging() const { return !IsFree() && time != 0; }
        bool IsUnpaid() const { return !IsFree() && time == 0; }
    };

    int level = 0;                ///< The rooms that are open.
    Ticks hotel_update_time = 0;  ///< When the running build of a room began.
    Ticks customer_visit_time = 0;
    std::array<Room, LEVEL_MAX> rooms;

    void Init();
    void UpdateHotel(Ticks time);
    void SetVisit(Ticks time);
    void AddRoom();
    void SetCustomer(Ticks time, CustomerType type, int room_id);
};

}  // namespace bm
