/*
 * Lets guests in and times their stays. Update() drives Visit(), which once per interval looks for
 * a vacant room and a willing guest and hands both to hotel_customer. After check-in,
 * BeginLodging() sends the guest onto the farm and starts a timer, whose end runs EndLodging().
 * ResumeStays() restores the guests and timers from hotel_data.
 */
#include <algorithm>

#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "core/manager.h"
#include "presentation/common/conditions.h"
#include "presentation/progress.h"
#include "world/map.h"

namespace bm {

void HotelManager::ResumeStays() {
    // A last visit that lies in the future, as after the clock has been set back, counts as no
    // time gone.
    const int since_last_check = std::max(0, SecondsSince(hotel_data->customer_visit_time));
    // Visits missed meanwhile are not made up; only the remainder counts. Were the interval 60,
    // 130 seconds away would leave 10 on the count.
    hotel_customer.elapsed_time = static_cast<float>(since_last_check % HotelCustomer::VISIT_INTERVAL);

    for (int id = 0; id < hotel_data->level; ++id) {
        const HotelData::Room& room = hotel_data->rooms[id];
        if (!room.IsLodging()) continue;
        Manager::instance->map->GoToFarm(room.type, id, false);
        CreateLodgingProgress(room.time, room.type, id);
    }
}

void HotelManager::Update(float frame_time) {
    if (hotel_data->level > 0) Visit(frame_time);
}

void HotelManager::Visit(float frame_time) {
    // The count stands still while a guest is at the door.
    if (hotel_customer.IsPresent()) return;
    hotel_customer.elapsed_time += frame_time;
    if (hotel_customer.elapsed_time <= HotelCustomer::VISIT_INTERVAL) return;
    // Reset before the search, so that a full hotel waits out another interval instead of trying
    // again on the next frame.
    hotel_customer.elapsed_time = 0;
    hotel_data->SetVisit(Clock::Now());

    const std::optional<int> room = VacantRoom();
    if (!room) return;
    const CustomerType guest = DecideCustomer();
    if (guest != CustomerType::NONE) hotel_customer.Visit(*this, guest, *room);
}

std::optional<int> HotelManager::VacantRoom() const {
    for (int id = 0; id < hotel_data->level; ++id) {
        if (hotel_data->rooms[id].IsFree()) return id;
    }
    return {};
}

/// Anyone whom the farm attracts and who has no room already; NONE if there is nobody.
CustomerType HotelManager::DecideCustomer() const {
    const Common::ConditionCompare farm = Common::GetCompareData();
    std::vector<CustomerType> candidates;
    for (const CustomerType guest : All<CustomerType>()) {
        const bool has_room = std::ranges::count(hotel_data->rooms, guest, &HotelData::Room::type) > 0;
        if (!has_room && Common::IsMeetConditions(guest, farm)) candidates.push_back(guest);
    }
    return candidates.empty() ? CustomerType::NONE : Random::Pick(candidates);
}

void HotelManager::BeginLodging(CustomerType type, int room_id) {
    Manager::instance->map->GoToFarm(type, room_id, true);
    CreateLodgingProgress(Clock::Now(), type, room_id);
}

void HotelManager::CreateLodgingProgress(Ticks time, CustomerType type, int room_id) {
    Ref<Progress>& timer = lodgin_progress.at(room_id);
    // Two timers for one room would each end the stay.
    Destroy(timer);
    timer = Instantiate("Prefab/progress_1", object()).Get<Progress>();
    timer->object().name = fmt::format("progress_room_{}", room_id + 1);
    // Runs from `time` rather than from now: a stay resumed 200 seconds after it began has 100 of
    // its 300 left.
    timer->Loop(time, STAY_TIME, [this, type, room_id] { EndLodging(type, room_id); });
}

void HotelManager::EndLodging(CustomerType type, int room_id) {
    Destroy(lodgin_progress.at(room_id));
    // With nobody to walk back, the room would stay taken for good.
    if (!Manager::instance->map->ReturnFromFarm(type)) CustomerReturnRoom(type, room_id);
}

}  // namespace bm
