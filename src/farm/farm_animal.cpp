/*
 * Shows one farm animal and passes touches on to its plot. A press, a slide or the worker's round
 * ends in OfferTo, which asks the plot to harvest; the plot's answer decides whether the touch
 * closes. Update watches the running clip and moves the state on when it ends, reporting a
 * finished harvest back to the plot. The enabled touch doubles as the sign that nobody has claimed
 * the animal, so each way out of a harvest has to open it again. Horses take a detour by bus and
 * report from ReturnBase instead.
 */
#include "farm/farm_animal.h"

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "engine/pool.h"
#include "farm/facility.h"
#include "presentation/common/popups.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr int STORE_MAX_ORDER = 1000;
constexpr float SILENT_REFUSAL_TIME = 0.1f;

}  // namespace

void FarmAnimal::Open(Facility& f, eType t, eState sts, Vec3 pos, int id, int order, bool select) {
    facility = f;
    type = t;
    prefix = TypeToPrefix(t);
    my_id = id;
    base_order = order;
    object().position = pos;

    renderers = CharRenderers(object());
    renderers.SetSelect(select);
    const bool in_tree = prefix == ePrefix::HONEY || prefix == ePrefix::FRUIT;
    const bool on_stage = prefix == ePrefix::SEA_LION || prefix == ePrefix::WALRUS;
    if (in_tree || on_stage) {
        renderers.SetSortingOrderAll(order);
    } else {
        renderers.SetSortingOrder(order);
    }

    touch = object().Get<TouchEvent>();
    if (in_tree) touch->ChangeColliderPos(0.0003046244f, 0.0008628964f, 0.1611447f, 0.1376368f);
    touch->ClickDown.Add(this, [this] { TouchDown(); });
    touch->ClickMove.Add(this, [this] { TouchDown(); });
    touch->ClickUp.Add(this, [this] { TouchUp(); });
    // A preview can't be harvested, so it takes no touches.
    SetTouchEnable(!select);

    animator = object().Get<Animator>();
    SetAnimation(sts);
}

void FarmAnimal::SetTouchEnable(bool enable) { touch->SetEnabled(enable); }

void FarmAnimal::TouchDown() { OfferTo(*facility->main); }

void FarmAnimal::TouchUp() { facility->TouchAnimal(*this); }

void FarmAnimal::OfferTo(MainCharacter& harvester) {
    // Closing the touch keeps a continued slide or the worker from claiming the animal a second
    // time. It opens again at the end of the harvest clip, after a refusal or when a horse
    // returns.
    if (facility->HarvestAnimal(*this, harvester)) SetTouchEnable(false);
}

void FarmAnimal::AutoHarvest() {
    // The worker is used without a test, so the plot must have one when this is called.
    if (touch->GetEnabled()) OfferTo(*facility->worker);
}

std::pmr::string FarmAnimal::ClipName(eState shown) const {
    // Walking is the one state drawn from the side; the others face down.
    const eDirection direction = shown == eState::_WALK_1 ? eDirection::_SIDE : eDirection::_DOWN;
    return Joined(LowerName(type), LowerName(shown), LowerName(direction));
}

void FarmAnimal::SetAnimation(eState sts) {
    // The clip is looked up in the species' own controller, so that has to be in place before the
    // first one plays.
    animator->SetController("Animation/farmanimal/" + LowerName(type));
    PlayAnimation(sts);
}

void FarmAnimal::PlayAnimation(eState sts) {
    state = sts;
    Utils::Play(*animator, ClipName(state));
}

// The state is left alone here and in the reverse version. If they went through PlayAnimation, the
// state would become a harvest one and Update could report a harvest that did not happen.
void FarmAnimal::PlayShowAnimation() { Utils::Play(*animator, ClipName(eState::_GET_2)); }

void FarmAnimal::PlayReverseAnimation() { Utils::Reverse(*animator, ClipName(eState::_GET_1)); }

void FarmAnimal::ChangeSate(eState sts) {
    if (sts == eState::_GET_1) SetTouchEnable(false);
    // Except for horses, a return to _STAY_1 first passes through _FULL_1, which lasts as long as
    // the celebration clip. Update then makes the real change to _STAY_1.
    if (sts != eState::_STAY_1 || prefix == ePrefix::HORSE) return PlayAnimation(sts);

    state = eState::_FULL_1;
    Leaps() ? PlayShowAnimation() : PlayReverseAnimation();
}

void FarmAnimal::Update(float) {
    if (state == eState::_FULL_1) {
        // A clip that runs backwards needs its own test for being finished.
        if (!(Leaps() ? Utils::IsPlaying(*animator) : Utils::IsReversePlaying(*animator)))
            PlayAnimation(eState::_STAY_1);
    } else if (state == eState::_GET_1 && !Utils::IsPlaying(*animator)) {
        SetTouchEnable(true);
        facility->NotifyHarvest(*this);
    }
}

void FarmAnimal::AskForGrass(int order) {
    // A second request must not replace the reference to a balloon that is still up, or nothing
    // could destroy the first one.
    if (grass_balloon) return;
    grass_balloon = Common::OccurGiveGrassBalloon(object(), {0.05f, 0.13f}, order, false);
    renderers.hat->enabled = false;  // Its own thought of grass would say the same twice.
}

void FarmAnimal::StopAskingForGrass() {
    Destroy(grass_balloon);
    renderers.hat->enabled = true;
}

void FarmAnimal::FailedHarvest(bool balloon) {
    // The touch opens only when the refusal is over, so a finger that stays on the animal does not
    // set off one refusal after another.
    ShowRefusal(object(), balloon, [this] { SetTouchEnable(true); });
}

void FarmAnimal::ShowRefusal(Object& over, bool balloon, Callback done) {
    if (balloon) {
        Common::OccurStoreMaxBalloon(over, STORE_MAX_ORDER, std::move(done));
    } else {
        After(over, SILENT_REFUSAL_TIME, std::move(done));
    }
}

void FarmAnimal::RideBus(Vec2 start, Vec2 end, float duration, bool flipX, Callback callback) {
    // Read before the change of parent, because RideBusComplete restores it in the plot's space
    // and not in the root's.
    const Vec2 reserve_pos = object().position;
    object().SetParent(Manager::instance->object());
    object().SetPosition(start);
    renderers.SetSortingOrder(facility->GetBaseOrder() + Facility::BUS_BASE_ORDER + 1);
    renderers.SetFlipX(flipX);
    PlayAnimation(eState::_WALK_1);
    Manager::sound->PlaySe(Sound::eSe::HORSE_WALK);
    // The caller's callback runs at the end of the walk, while the horse is still at the bus; only
    // then is it put back under its plot and hidden.
    Sequence(this)
        .Append(MoveLocal(object(), end, duration).Linear())
        .Call(std::move(callback))
        .Call([this, reserve_pos] { RideBusComplete(reserve_pos); });
}

void FarmAnimal::RideBusComplete(Vec2 reserve_pos) {
    object().SetParent(facility->object());
    object().SetPosition(reserve_pos);
    renderers.SetSortingOrder(base_order);
    renderers.SetFlipX(false);
    PlayAnimation(eState::_STAY_1);
    // The horse waits on its plot, inactive, until ReturnBase shows it again.
    object().SetActive(false);
}

void FarmAnimal::ReturnBase() {
    object().SetActive(true);
    SetTouchEnable(true);
    const Vec2 here = object().WorldPosition();
    Common::OccurGetHarvest(type, here + Vec2(0, 0.15f), Manager::instance->store->GetStorePos(),
                            GET_HARVEST_ORDER);
    MainCharacter::EarnExp(type, Price::ExpHarvest(type), here, here + Vec2(0, 0.1f), object());
    facility->NotifyHarvest(*this);
}

}  // namespace bm
