/*
 * Sells, builds and opens the hotel's next room. InitExpansion() describes the job to `expansion`
 * through callbacks onto hotel_data, and needs the building to stand already. A tap on the lock
 * leads through LockIconUp() to the purchase, and back to ShowNextRoom(), which trades the lock
 * for the icon and bar once a build is under way.
 */
#include "business/hotel_manager.h"
#include "business/roadside.h"
#include "core/price.h"
#include "engine/scene/object.h"
#include "presentation/common/notices.h"
#include "presentation/progress.h"

namespace bm {
namespace {

constexpr Vec2 PROGRESS_POS{0, 0.17f};
constexpr Vec2 COUNTDOWN_POS{0, 0.0855f};  ///< From the bar.
constexpr Vec2 PROMPT_POS{-0.08f, -0.48f};
constexpr Vec3 PRESENT_POS{0.85f, -0.17f, -30};
constexpr float WAIT_FOR_FIRST_GUEST = 5;

}  // namespace

void HotelManager::InitExpansion() {
    const Expansion::Site next_room{
        .name = "Hotel",
        .start = [this] { return hotel_data->hotel_update_time; },
        .set_start = [this](Ticks start) { hotel_data->UpdateHotel(start); },
        .take_into_use = [this] { TakeRoomIntoUse(); },
        .countdown_color = Data::farm_type == FarmType::RESORT ? Common::TextWhiteResortTranslucentColor
                                                               : Common::TextWhiteTranslucentColor,
    };
    expansion.Init(Roadside::WithBuilder(*hotel_exterior, next_room));
    Roadside::ShowBarOutside(expansion, *hotel_exterior);
}

/// Its lock, or its building site.
void HotelManager::ShowNextRoom() {
    // The level is also the id of the first closed room: with two open, id 2. Callers must check
    // first that a room is left.
    RoomArea& room = room_area.at(hotel_data->level);
    if (!expansion.IsUnderWay()) return room.SetLockIcon(hotel_data->level, [this] { LockIconUp(); });
    room.RemoveIcon();
    expansion.ShowIcon(room.root());
    expansion.ShowBar(room.root(), room.GetOrderInLayer(), PROGRESS_POS)
        .SetTextVisibility(true, COUNTDOWN_POS, expansion.CountdownColor());
    expansion.OfferVideo(*hotel_inner, PRESENT_POS);
}

void HotelManager::LockIconUp() {
    expansion.AskToBuy(Price::OpenRoomPrice(hotel_data->level), *hotel_inner, PROMPT_POS,
                       [this] { ShowNextRoom(); });
}

void HotelManager::TakeRoomIntoUse() {
    hotel_data->AddRoom();
    Close();
    SetHotel(hotel_data->level, false);
    // Visit() acts once elapsed_time passes VISIT_INTERVAL, so starting 5 seconds short of it
    // spares the new room a full interval's wait.
    hotel_customer.elapsed_time = HotelCustomer::VISIT_INTERVAL - WAIT_FOR_FIRST_GUEST;
}

}  // namespace bm
