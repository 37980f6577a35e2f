/*
 * Loads the hotel of the loaded farm and saves each change to it. The level is read first, since
 * it decides which rooms may hold a guest and whether a build can be running.
 */
#include "core/data/hotel_data.h"

#include "core/data/data.h"
#include "core/data/saved.h"

namespace bm {
namespace {

/// A new hotel does not wait a whole interval for its first guest.
constexpr Ticks HEAD_START = SecondsToTicks(290);

}  // namespace

void HotelData::Init() {
    level = saved::Int(key::HOTEL_LEVEL(), Data::hotel_init_level[Data::farm_type], 0, LEVEL_MAX);
    hotel_update_time = saved::StampIf(level < LEVEL_MAX, key::HOTEL_UPDATE_TIME());
    customer_visit_time = saved::Stamp(key::HOTEL_CUSTOMER_VISIT_TIME(), Clock::Now() - HEAD_START);

    ShortList<CustomerType, LEVEL_MAX> lodging;
    for (int id = 0; id < LEVEL_MAX; ++id) {
        Room& room = rooms[id];
        // The time is looked at before the guest is judged, because only lodging guests must
        // differ from each other. Two unpaid rooms may name the same customer, but a second
        // lodging one is refused and its room becomes free.
        const bool lodges = saved::Stamp(key::HOTEL_CUSTOMER_TIME(id)) != 0;
        room.type = saved::OneOf(key::HOTEL_CUSTOMER_TYPE(id), CustomerType::NONE, [&](CustomerType guest) {
            return id < level && CustomerCatalogue::tCUSTOMER_ORDER[Data::farm_type].contains(guest) &&
                   !(lodges && lodging.contains(guest));
        });
        // A room without a guest allows no time but 0, so a leftover stamp is cleared along with a
        // refused guest.
        room.time = saved::StampIf(room.type != CustomerType::NONE, key::HOTEL_CUSTOMER_TIME(id));
        if (room.time != 0) lodging.push_back(room.type);
    }
}

void HotelData::UpdateHotel(Ticks time) { saved::Set(hotel_update_time, key::HOTEL_UPDATE_TIME(), time); }
void HotelData::SetVisit(Ticks time) {
    saved::Set(customer_visit_time, key::HOTEL_CUSTOMER_VISIT_TIME(), time);
}
void HotelData::AddRoom() { saved::Set(level, key::HOTEL_LEVEL(), level + 1); }

void HotelData::SetCustomer(Ticks time, CustomerType type, int room_id) {
    Room& room = rooms.at(room_id);
    saved::Set(room.type, key::HOTEL_CUSTOMER_TYPE(room_id), type);
    saved::Set(room.time, key::HOTEL_CUSTOMER_TIME(room_id), time);
}

}  // namespace bm
