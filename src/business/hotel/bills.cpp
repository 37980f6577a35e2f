#include <algorithm>

#include "presentation/sprite_manager.h"
#include "engine/draw/renderer.h"
#include "business/hotel/hotel_room.h"
#include "business/hotel_manager.h"
#include "core/convert.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "world/figure/anim_event.h"
#include "world/worker.h"

namespace bm {

void HotelManager::CustomerReturnRoom(CustomerType type, int room_id) {
    hotel_data->SetCustomer(0, type, room_id);
    if (!hotel_inner) return AttendToBills();
    ShowBill(room_id);
    // A worker who sees a bill come in fetches it, even from a room that it does not serve.
    if (worker.obj) worker.obj->RegistCoinBagQueue(room_id);
}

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

/// Outside, the worker collects what it can reach, and then a balloon tells of whatever is left.
void HotelManager::AttendToBills() {
    if (hotel_inner) return;
    if (worker.regist) {
        StartAutoCollect();
        if (worker.hotel_room) return;
    }
    if (HasUnpaidRoom()) CreateBagBalloon();
}

// The worker

int HotelManager::HotelWorker::Level() const {
    return Data::Current().worker_data.worker_level.at(Convert::WorkerTypeToIndex[type]);
}

void HotelManager::AssignWorker(WorkerType type) {
    worker.regist = true;
    worker.type = type;
    DeleteBagBalloon();
    AttendToBills();
}

void HotelManager::FreeWorker() {
    worker.regist = false;
    AttendToBills();
}

/// One room at a time; the end of each collection starts the next.
void HotelManager::StartAutoCollect() {
    for (int id = 0; id < worker.Level() && !worker.hotel_room; ++id) {
        const HotelData::Room& room = hotel_data->rooms.at(id);
        if (!room.IsUnpaid()) continue;
        DeleteBagBalloon();
        worker.hotel_room = Instantiate("Prefab/hotel_room", *object().parent()).Get<HotelRoom>();
        worker.hotel_room->Init(Price::CustomerPrice(room.type), worker.type,
                                tHOTEL_ROOM_ID[Data::farm_type][id], Owned(this, [this] { AttendToBills(); }));
        FixBill(id);
    }
}

void HotelManager::CheckCoinBag() {
    for (int id = 0; id < worker.Level(); ++id) {
        if (room_area.at(id).HasBill()) worker.obj->RegistCoinBagQueue(id);
    }
}

void HotelManager::CollectCoinBag(int room_id) { room_area.at(room_id).CollectBill(); }

// The balloon

void HotelManager::CreateBagBalloon() {
    DeleteBagBalloon();
    bag_balloon = Instantiate("Prefab/feel_bag", object()).Get<Animation>();
    bag_balloon->object().Get<SpriteRenderer>("balloon/bag/contents/emblem").sprite =
        SpriteManager::GetPromptCoinType(Data::farm_type);
    Utils::Play(*bag_balloon, "op_appear");
}

void HotelManager::DeleteBagBalloon() {
    const Ref<Animation> balloon = std::exchange(bag_balloon, {});
    if (!balloon) return;
    balloon->object().Get<AnimEvent>().SetFinishCallback([balloon] { Destroy(balloon); });
    Utils::Play(*balloon, "op_appear", -1, 1);
}

}  // namespace bm
