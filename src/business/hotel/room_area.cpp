/*
 * Draws the state of one hotel room: closed, locked, let to a guest, or holding a bill. The state
 * itself lives in HotelManager, which calls these methods when it opens the interior and as things
 * change; a RoomArea keeps only references to the objects it has put under the room's root.
 */
#include "business/hotel/room_area.h"

#include "business/customer.h"
#include "business/hotel_manager.h"
#include "core/price.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/common/bag.h"
#include "presentation/common/expansion.h"
#include "presentation/common/notices.h"
#include "presentation/progress.h"
#include "presentation/sprite_manager.h"
#include "world/figure/parts_controller.h"

namespace bm {
namespace {

constexpr Vec3 GUEST_POS{0.005f, -0.09f, -10};
constexpr Vec3 BAG_POS{0, -0.101f, -10};
constexpr Vec2 STAY_PROGRESS_POS{0, -0.101f};
constexpr Vec2 COUNTDOWN_POS{0, -0.161f};  ///< From the bar.
constexpr int BAR_ORDER = 100;
/// From where a small bag draws on the farm to above the rooms, and below the worker who fetches it.
constexpr int BAG_RAISE = 9900;

}  // namespace

RoomArea::RoomArea(Object& root, int number) : root_(root) {
    root.Get<CustomText>("text").SetNumber(number);
    root.Get<SpriteRenderer>("decoration").sprite = SpriteManager::GetRoomDeco(Data::farm_type);
}

int RoomArea::GetOrderInLayer() const { return root_->Get<Renderer>().order; }

void RoomArea::ShowClosed() {
    root_->Child("inner").SetActive(false);
    root_->Child("decoration").SetActive(false);
}

void RoomArea::ShowLodger(const HotelData::Room& room) {
    customer_ = Instantiate("Prefab/hotel_customer", *root_);
    customer_->position = GUEST_POS;
    PartsController& figure = customer_->Get<PartsController>();
    figure.Init(Customer::style.at(Index(room.type)));
    figure.Play(FigureMotion::_STAY_1_DOWN);
    // One above the room's inner, so that the guest is drawn in front of it.
    figure.SetSortingOrderAll(root_->Get<Renderer>("inner").order + 1);
    CreateProgress(room.time);
}

void RoomArea::CreateProgress(Ticks time) {
    progress_ = Instantiate("Prefab/progress_1", *root_).Get<Progress>();
    // The callback is empty because this bar only displays the time. The stay is ended by
    // HotelManager's own timer for the room, which does not depend on the interior being open.
    progress_->Loop(time, HotelManager::STAY_TIME, {});
    progress_->SetOrderInLayer(GetOrderInLayer() + BAR_ORDER);
    progress_->object().SetPosition(STAY_PROGRESS_POS);
    progress_->Show();
    progress_->SetTextVisibility(true, COUNTDOWN_POS, Common::TextWhiteTranslucentColor);
}

void RoomArea::OccurCoin(int price, Callback paid) {
    Destroy(customer_);
    Destroy(progress_);
    const Transform room = root_->WorldTransform();
    // The flat position goes through the room's whole transform, while the depth is simply added:
    // a room at z 5 gets its bag at -5.
    bag_ = Common::OccurCoinBagMini(price, {room.Apply(Vec2(BAG_POS)), room.z + BAG_POS.z}, paid, *root_);
    bag_->SetOrderInLayer(BAG_RAISE);
}

// A collected bag may linger for its animation, so its presence alone does not mean that money is
// due.
bool RoomArea::HasBill() const { return bag_ && !bag_->collected; }

void RoomArea::CollectBill() {
    if (HasBill()) Common::TouchBag(*bag_);
}

void RoomArea::SetLockIcon(int id, Callback call) {
    // Clears an earlier icon first, so that a repeated call leaves one lock.
    RemoveIcon();
    work_icon_ = Expansion::CreateLock(*root_, Price::OpenRoomLevel(id), call);
    work_icon_->position.y -= 0.06f;
}

void RoomArea::RemoveIcon() { Destroy(work_icon_); }

}  // namespace bm
