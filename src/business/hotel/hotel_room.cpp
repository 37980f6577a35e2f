#include "business/hotel/hotel_room.h"

#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/common/bag.h"
#include "presentation/dimmer.h"
#include "presentation/touch/touch_event.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

constexpr int WORKER_ORDER = 10051;

}  // namespace

void HotelRoom::Init(int price, WorkerType worker_type, int room_number, Callback finished) {
    price_ = price;
    finished_ = std::move(finished);
    bill_ = Debt(this, [this] { GetCoinBag(); });
    contents_ = object().Child("contents");
    object().Get<CustomText>("contents/text").SetNumber(room_number);

    PartsController& figure = object().Get<PartsController>("contents/worker");
    figure.Init(WORKER_STYLES.at(Index(worker_type)));
    figure.SetSortingOrderAll(WORKER_ORDER);
    figure.Play(FigureMotion::_GET_1_UP);
}

void HotelRoom::OnAnimationEvent(std::string_view name, int /*value*/) {
    if (name == "CreateCoinBag") CreateCoinBag();
    if (name == "GetCoinBag") bill_.Settle();
    if (name == "FinishAnim") FinishAnim();
}

/// The glimpse is drawn higher than the menus that open over the farm, so it goes on out of sight while one
/// is open.
void HotelRoom::Update(float) {
    const bool seen = Dimmer::LowestAbove(Dimmer::FARM) == Dimmer::NOTHING_OPEN;
    if (contents_->IsActiveSelf() != seen) contents_->SetActive(seen);
}

void HotelRoom::CreateCoinBag() {
    if (!bill_.IsOwed()) return;
    Object& bag_place = object().Child("contents/bag");
    bag_ = Common::OccurCoinBagMini(price_, {bag_place.WorldPosition(), 0}, {}, bag_place);
    bag_->touch->SetEnabled(false);
}

void HotelRoom::GetCoinBag() {
    if (bag_) return Common::TouchBag(*bag_);
    // The game is being left before the bag has shown.
    Common::PayOut(Common::Bag::eType::COIN, price_, object());
}

void HotelRoom::FinishAnim() {
    Destroy(object());
    finished_();
}

}  // namespace bm
