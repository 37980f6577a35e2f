/*
 * Gives wild animals their looks, drawing order, hearts and dropped tips on top of Visitor's
 * movement. Become sets up the figure and starts the heart timer, and Initialize adds the first
 * turn. Hearts form a loop: the timer shows a heart, and the heart's callback starts the next
 * timer. Tips depend on chance at each roaming step and live on their own timers.
 */
#include "farm/wild/wild_animal.h"

#include "core/manager.h"
#include "core/price.h"
#include "engine/anim/animator.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "engine/pool.h"
#include "presentation/common/popups.h"
#include "presentation/sound.h"

namespace bm {
namespace {

constexpr int FIRST_HEART_TIME = 10;
constexpr int HEART_TIME_MIN = 30;
constexpr int HEART_TIME_LIMIT = 60;
constexpr int HEART_ORDER = 100;  ///< Above the body.

constexpr int STEPS_PER_TIP = 15;
constexpr int TIP_LIFE = 10;
constexpr int TIP_ORDER = -3;
constexpr Vec2 TIP_OFFSET{0.1f, -0.01f};

constexpr int ROUTE_ORDER = 2 * MapGrids::SquareCount(MapPlace::FIELD) + Character::SORTING_ORDER_CHARACTER;

}  // namespace

Visitor::Way WildAnimal::WayOf(int /*kind*/) const {
    using enum eDIRECTION;
    return {MapPlace::FIELD, MapPlace::W_ENTRY, MapPlace::W_EXIT, UP, UP, DOWN, DOWN};
}

void WildAnimal::Become(int kind, int id) {
    // The type comes first, because the name, the category, the animation path and the heart timer
    // all depend on it.
    type = static_cast<eType>(kind);
    category = TypeToCategory(type);
    my_id = id;
    object().name = LowerName(type);
    renderers = CharRenderers(object());
    animator = object().Get<Animator>();
    animator->SetController("Animation/wildanimal/" + LowerName(type));
    SetDirection(eDIRECTION::DOWN);
    motion_switch = true;  // There is no animation yet to keep.
    SetHeartTimer();
}

void WildAnimal::Initialize(int kind, int id) {
    Become(kind, id);
    NextTurn();
}

void WildAnimal::ReturnBase() {
    Visitor::ReturnBase();
    // An animal that has left must not bring up another heart.
    Timer::Remove(heart_timer);
}

Vec2 WildAnimal::Roam() {
    const Vec2 next = StepInField();
    // Roam only returns the next position, so a tip falls where the animal is now.
    OccurExp();
    return next;
}

void WildAnimal::SetSortingOrder() {
    if (place == MapPlace::FIELD) {
        Visitor::SetSortingOrder();
    } else {
        // Off the field, the order rises with the square's index: an animal on square 7 is drawn
        // in front of one on square 3.
        renderers.SetSortingOrder(ROUTE_ORDER + current_index);
    }
}

void WildAnimal::PlayTurnAnimation() {
    // Only standing can be carried on. Walking, or a raised motion_switch, leads to a new pick
    // each time.
    const bool standing = motion == eMOTIONTYPE::_STAY_;
    // Six times in ten, one that goes on standing goes on with what it was doing.
    if (standing && !motion_switch && Random::Range(0, 10) < 6) return;
    motion_switch = false;
    // The upper bound is exclusive, so a motion with 3 patterns gives variants 1 to 3.
    const int variant = 1 + Random::Range(0, motion_pattarn[type][Index(motion)]);
    if (type == eType::WOODPECKER_1 && standing && variant == 2)
        Manager::sound->PlaySe(Sound::eSe::WOODPECKER);
    animator->Play(Joined(LowerName(type), MotionName(variant)));
}

/// A kind enters the album only after its first figure is made, so that one's first heart comes early.
void WildAnimal::SetHeartTimer() {
    // Removing the old timer first keeps each animal to one heart timer at a time.
    Timer::Remove(heart_timer);
    const int seconds =
        Data::Current().GetReg(type) ? Random::Range(HEART_TIME_MIN, HEART_TIME_LIMIT) : FIRST_HEART_TIME;
    heart_timer = Timer::Create(Clock::Now(), seconds, Owned(this, [this] { OccurHeartTime(); }));
}

void WildAnimal::OccurHeartTime() {
    // The next timer starts from the heart's callback and not here, so no second countdown runs
    // beside this heart. With the body at order 50, the heart is at 150.
    Common::OccurHeart(type, object(), renderers.sprite->order + HEART_ORDER,
                       Owned(this, [this] { SetHeartTimer(); }));
}

void WildAnimal::OccurExp() {
    if (!Random::OneIn(STEPS_PER_TIP)) return;
    const Ref<Object> tip =
        Common::OccurMapExp(Price::ExpWildAnimalTip(type), object().WorldPosition() + TIP_OFFSET,
                            renderers.sprite->order + TIP_ORDER, {});
    // This timer is not kept in the animal, so ReturnBase leaves it alone and the tip still goes
    // after its 10 seconds when the animal has left before.
    Timer::Create(Clock::Now(), TIP_LIFE, [tip] { Destroy(tip); });
}

}  // namespace bm
