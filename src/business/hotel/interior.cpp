/*
 * Builds the hotel's interior afresh at each opening and takes it down again. Open() fills
 * room_area from hotel_data, puts the lock or building site on the next room, and then brings in
 * the worker if there is one. Close() leaves the running build's bar on the building outside, and
 * either sets the worker collecting or checks for unpaid bills.
 */
#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "business/roadside.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/sprite_manager.h"
#include "world/worker.h"

namespace bm {

void HotelManager::Open() {
    if (hotel_inner) return;
    hotel_inner = Roadside::OpenInterior("Prefab/hotel_inner", *hotel_exterior, [this] { Close(); });
    Object& house = hotel_inner->Child("house");
    house.Get<SpriteRenderer>("walls").sprite = SpriteManager::At("hotel_house_sprite", Data::farm_type);
    ShowRating(hotel_inner->Child("icon"));

    for (int id = 0; id < Data::ROOM_MAX; ++id) {
        const HotelData::Room& room = hotel_data->rooms[id];
        RoomArea& area = room_area[id];
        area =
            RoomArea(hotel_inner->Child(fmt::format("room_{}", id + 1)), tHOTEL_ROOM_ID[Data::farm_type][id]);
        // Ids start at 0, so at level 2 rooms 0 and 1 are open and the rest closed. An open room
        // with neither guest nor bill stays as the constructor left it.
        if (id >= hotel_data->level) {
            area.ShowClosed();
        } else if (room.IsLodging()) {
            area.ShowLodger(room);
        } else if (room.IsUnpaid()) {
            ShowBill(id);
        }
    }
    if (hotel_data->level < HotelData::LEVEL_MAX) ShowNextRoom();

    if (!worker.regist) return;
    worker.obj = Worker::Create(worker.type, WorkPlace::HOTEL, house);
    CheckCoinBag();
}

/// The first room earns the plate, and each further one a star.
void HotelManager::ShowRating(Object& plate) const {
    plate.SetActive(hotel_data->level > 0);
    // At level 3 this sets star_1 and star_2; at level 1 the plate shows without the loop running.
    for (int star = 1; star < hotel_data->level; ++star) {
        plate.Get<SpriteRenderer>(fmt::format("star_{}", star)).sprite = SpriteManager::GetHotelStar(0);
    }
}

void HotelManager::Close() {
    if (!hotel_inner) return;
    Roadside::CloseInterior(*hotel_inner, expansion);
    if (worker.regist) {
        StartAutoCollect();
    } else if (!bag_balloon) {
        CheckPaymentAndCreateBalloon();  // A bill may have come in while the player was inside.
    }
}

}  // namespace bm
