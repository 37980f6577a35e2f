/*
 * Follows a hotel bill from the guest's return to its payment. A returned guest is stored with a
 * time of 0 and their type, and FixBill settles the room by setting the type to NONE. With the
 * interior open the bill lies in its room; otherwise an assigned worker collects it, or a balloon
 * over the hotel announces it.
 */
#include <algorithm>

#include "business/hotel/hotel_room.h"
#include "business/hotel_manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/sprite_manager.h"
#include "world/figure/anim_event.h"
#include "world/worker.h"

namespace bm {

void HotelManager::CustomerReturnRoom(CustomerType type, int room_id) {
    hotel_data->SetCustomer(0, type, room_id);
    if (!hotel_inner) return worker.regist ? StartAutoCollect() : CheckPaymentAndCreateBalloon();
    ShowBill(room_id);
    // A worker who sees a bill come in fetches it, even from a room that it does not serve.
    if (worker.obj) worker.obj->RegistCoinBagQueue(room_id);
}

// The price is worked out before the callback can run, since FixBill wipes the guest type that it
// depends on.
void HotelManager::ShowBill(int room_id) {
    room_area.at(room_id).OccurCoin(Price::CustomerPrice(hotel_data->rooms[room_id].type), [this, room_id] {
        FixBill(room_id);
        if (!HasUnpaidRoom()) DeleteBagBalloon();
    });
}

void HotelManager::FixBill(int room_id) { hotel_data->SetCustomer(0, CustomerType::NONE, room_id); }

bool HotelManager::HasUnpaidRoom() const {
    return std::ranges::any_of(hotel_data->rooms, &HotelData::Room::IsUnpaid);
}

// The worker

int HotelManager::HotelWorker::Level() const { return Data::Current().worker_data.LevelOf(type); }

// The balloon goes first; StartAutoCollect puts it back if the unpaid rooms are all beyond this
// worker's level.
void HotelManager::AssignWorker(WorkerType type) {
    worker.regist = true;
    worker.type = type;
    DeleteBagBalloon();
    StartAutoCollect();
}

// A collection already under way is left to finish. Its callback then finds no worker registered
// and starts no other.
void HotelManager::FreeWorker() {
    worker.regist = false;
    CheckPaymentAndCreateBalloon();
}

/// One room at a time; the end of each collection starts the next. The balloon tells of those out of reach.
void HotelManager::StartAutoCollect() {
    if (hotel_inner || !worker.regist) return;
    // The level is the number of rooms served: at level 3, rooms 0 to 2. Setting hotel_room ends
    // the loop.
    for (int id = 0; id < worker.Level() && !worker.hotel_room; ++id) {
        const HotelData::Room& room = hotel_data->rooms.at(id);
        if (!room.IsUnpaid()) continue;
        DeleteBagBalloon();
        worker.hotel_room = Instantiate("Prefab/hotel_room", *object().parent()).Get<HotelRoom>();
        worker.hotel_room->Init(Price::CustomerPrice(room.type), worker.type,
                                tHOTEL_ROOM_ID[Data::farm_type][id],
                                Owned(this, [this] { StartAutoCollect(); }));
        // Comes after Init, as room refers to this same record and the price needs its type.
        FixBill(id);
    }
    if (!worker.hotel_room) CheckPaymentAndCreateBalloon();
}

void HotelManager::CheckCoinBag() {
    for (int id = 0; id < worker.Level(); ++id) {
        if (room_area.at(id).HasBill()) worker.obj->RegistCoinBagQueue(id);
    }
}

void HotelManager::CollectCoinBag(int room_id) { room_area.at(room_id).CollectBill(); }

// The balloon

void HotelManager::CheckPaymentAndCreateBalloon() {
    if (HasUnpaidRoom()) CreateBagBalloon();
}

void HotelManager::CreateBagBalloon() {
    DeleteBagBalloon();
    bag_balloon = Instantiate("Prefab/feel_bag", object()).Get<Animation>();
    bag_balloon->object().Get<SpriteRenderer>("balloon/bag/contents/emblem").sprite =
        SpriteManager::GetPromptCoinType(Data::farm_type);
    Utils::Play(*bag_balloon, "op_appear");
}

void HotelManager::DeleteBagBalloon() {
    // Emptying the member first lets a new balloon appear while the old one is still playing out.
    const Ref<Animation> balloon = std::exchange(bag_balloon, {});
    if (!balloon) return;
    balloon->object().Get<AnimEvent>().SetFinishCallback([balloon] { Destroy(balloon); });
    Utils::Play(*balloon, "op_appear", -1, 1);
}

}  // namespace bm
