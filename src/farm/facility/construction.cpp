/*
 * Carries a plot through a build, from the chosen facility to the working one. Starting a build
 * sets up its bar, its builder and the offer of a video that shortens it. When the bar runs out,
 * the plot waits in FIX until `CreateFacility` makes it active. A build from a loaded game takes
 * the same path with its saved start time.
 */
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/app.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "presentation/common/present.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "story/event.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr int CONSTRUCT_TIMER = 0;
constexpr int BAR = ProgressInfo::PLOT_SLOT;
constexpr Vec2 CONST_BAR_POS{0, -0.045f};
constexpr Vec2 CONST_TEXT_POS{0, -0.088f};
/// How long a site that was finished in an earlier game shows its full bar.
constexpr float FIX_BAR_TIME = 300;

constexpr std::array<Vec2, Facility::WORK_MAX> const_pos{
    {{-0.18f, 0}, {0.18f, 0}, {-0.18f, -0.2f}, {0.18f, -0.2f}}};
constexpr int BUILDER_ORDER = 70;

constexpr Vec3 VIDEO_BOX_POS{0, 0.1f, -5};
constexpr Vec3 TUTORIAL_BOX_POS{0.237f, 0.4f, -5};
constexpr int BOX_ORDER = 100;
// How long a build lasts from its start once its video has been watched, as in every other build of the farm;
// the tutorial's box leaves less, so that it ends the build at once however soon after the start it is
// tapped.
constexpr int VIDEO_REST = 2;
constexpr int TUTORIAL_REST = 1;

}  // namespace

void Facility::RestoreConstruction() {
    // The farmer lives beside the plots and a worker under its own, so each needs the spots in its own space.
    for (int i = 0; i < WORK_MAX; ++i) {
        const_worker_positions[i] = {.flipX = const_pos[i].x < 0,
                                     .position = const_pos[i],
                                     .land = Data::farm_type == FarmType::NORMAL,
                                     .order_in_layer = GetBaseOrder() + BUILDER_ORDER};
        // Only the position differs between the two: for an unscaled, unrotated plot at (0.5, 1),
        // the spot (-0.18, 0) becomes (0.32, 1) for the farmer.
        const_positions[i] = const_worker_positions[i];
        const_positions[i].position = object().LocalTransform().Apply(const_pos[i]);
    }
    // Has to follow the loop, since starting a build hands the spots to the builder. The saved
    // start time is passed on, so a build begun 200 seconds ago has 400 of its 600 left.
    if (state == eState::CONSTRUCT) StartConstruct(Saved().timer[CONSTRUCT_TIMER]);
    if (state == eState::FIX) progress.Create(BAR, object(), CONST_BAR_POS).Once(1, FIX_BAR_TIME);
}

void Facility::FixFacility(eType facility) {
    Destroy(selector);
    type = Data::Current().SetFacilityType(my_id, facility);
    // Derived from the type, so it has to be renewed whenever the type changes.
    prefix = TypeToPrefix(type);
    StartConstruct(Clock::Now());
}

void Facility::StartConstruct(Ticks time) {
    Data::Current().SetFacilityTime(my_id, CONSTRUCT_TIMER, time);
    construct_prog = progress.Create(BAR, object(), CONST_BAR_POS);
    construct_prog->Loop(time, CONSTRUCT_TIME, [this] { FinishConstruct(); });
    construct_prog->SetTextVisibility(true, CONST_TEXT_POS, WHITE, ProgressInfo::PROGRESS_ORDER + 1);
    construct_prog->Show();
    CallBuilder();
    ChangeState(eState::CONSTRUCT);
    // Comes after the change of state, because no video is offered outside CONSTRUCT.
    SetConstructVideo();
}

void Facility::FinishConstruct() {
    // From here on `CutConstructShort` does nothing, so a reward that arrives late cannot end the
    // build twice. The bar itself stays on show until `CreateFacility` destroys it.
    construct_prog = nullptr;
    RemovePresentBox();
    present_video.End();
    Data::Current().SetFacilityTime(my_id, CONSTRUCT_TIMER, 0);
    CreateEffectPaper(SoundEffect::SMOKE);
    ChangeState(eState::FIX);
    // Saved only after the timer is cleared and the state has moved on, so that the save does not
    // catch the build halfway through its end.
    Data::Current().Save();
    ReleaseBuilder();
}

void Facility::CreateFacility() {
    progress.Destroy(BAR);
    CreateEffectPaper(SoundEffect::APPEAR);
    ChangeState(eState::ACTIVE);
    // Has to follow the change of state, because `IsFishable` holds only for an active plot.
    if (IsFishable()) FishingTime();
    Effect::PayExp(Price::ExpAddFacility(type), 3, object().WorldPosition());
}

void Facility::CallBuilder() {
    // The plot's own worker builds if it has one, otherwise the farmer does. Each gets the spots
    // in its own space, and `ReleaseBuilder` chooses in the same way.
    if (worker) {
        worker->RegistConstructQueue(const_worker_positions);
    } else {
        main->RegistConstructQueue(const_positions);
    }
}

void Facility::ReleaseBuilder() {
    if (worker) {
        worker->NotifyConstruct(const_worker_positions);
    } else {
        main->NotifyConstruct(const_positions);
    }
}

void Facility::SetConstructVideo() {
    // Called on each start, including one from a loaded game, so it has to check for itself that
    // no story is running.
    if (state != eState::CONSTRUCT || Manager::events->state != StoryState::NONE) return;
    const std::string log_stem = "Facility(id=" + std::to_string(my_id) + ") ";
    // The stem is captured by value, because the box and its buttons outlast this call.
    const auto make_box = [this, log_stem](Callback ok, Callback cancel) {
        const Callback logged_cancel = [log_stem, cancel] {
            Utils::Log(log_stem + "VideoCancel");
            cancel();
        };
        // The box is also kept in `present_box`, so that `RemovePresentBox` can take it away when
        // the build ends first.
        return present_box = Common::CreatePresentConstructBox(object(), VIDEO_BOX_POS,
                                                               GetBaseOrder() + BOX_ORDER, ok, logged_cancel);
    };
    present_video.Offer(VideoOffer::ON_A_PLOT, log_stem + "PlayVideo", make_box,
                        [this] { CutConstructShort(VIDEO_REST); });
}

void Facility::SetPresentConstructBox() {
    // `present_box` holds one box, so the one before has to go or nothing could remove it later.
    RemovePresentBox();
    present_box = Common::CreatePresentConstructBoxEarly(
        object(), TUTORIAL_BOX_POS, GetBaseOrder() + BOX_ORDER, [this] { CutConstructShort(TUTORIAL_REST); });
}

void Facility::RemovePresentBox() { Destroy(present_box); }

void Facility::CutConstructShort(int seconds) {
    // Counted from the start, not from now: with 2 seconds, a build begun 1 second ago has 1 left,
    // and one begun 30 seconds ago is over.
    if (construct_prog) construct_prog->ChangeEndTime(seconds);
}

}  // namespace bm
