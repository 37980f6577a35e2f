#include "business/customer.h"

#include "business/hotel_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/timer.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/common/popups.h"
#include "world/figure/parts_controller.h"

namespace bm {
namespace {

constexpr int STEPS_PER_TIP = 5;  ///< On average.
constexpr int TIP_LIFE = 15;
constexpr Vec2 TIP_OFFSET{0.1f, -0.01f};

}  // namespace

void Customer::Initialize(int kind, int /*room*/) {
    type = static_cast<eType>(kind);
    Dress(style.at(kind));
    PlayTurnAnimation();
}

/// The road runs above the field, so a guest on it is behind everyone there.
void Customer::SetSortingOrder() {
    if (place != MapPlace::CUSTOMER) return Visitor::SetSortingOrder();
    SetSortingOrder((current_index - MapGrids::COLM_MAX[place]) * 10 + 50);
}

Vec2 Customer::Roam() {
    const Vec2 next = StepInField();
    OccurTip();
    return next;
}

void Customer::OccurTip() {
    if (Random::Range(0, STEPS_PER_TIP) != 1) return;
    const int behind_guest = controller->parts.rens[FigureSlot::BODY]->order - 3;
    const Ref<Object> coin = Common::OccurMapCoin(Price::CoinCustomerTip(type),
                                                  object().WorldPosition() + TIP_OFFSET, behind_guest, {});
    coin->name = "tip";
    Timer::Create(Clock::Now(), TIP_LIFE, [coin] { Destroy(coin); });
}

/// It turns to the hotel's door before it goes in.
void Customer::Depart() {
    if (direction == way.going) {
        SetDirection(eDIRECTION::UP);
        SetMotion(eMOTIONTYPE::_WALK_);
        return DoMove(object().position);
    }
    Manager::instance->hotel->CustomerReturnRoom(type, my_id);
    Visitor::Depart();
}

}  // namespace bm
