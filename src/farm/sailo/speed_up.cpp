/*
 * Runs the silo's timed speed-up, from the video offer to the end of the countdown. A completed
 * video leads through PlayVideoCompletedSpeedUp to SetSiloSpeedUp, which sets the flag in
 * sailo_data and shows bar and sparkles. The flag is the lasting state; the display is taken down
 * and made again whenever the silo opens or closes.
 */
#include "core/utils.h"
#include "engine/scene/object.h"
#include "farm/sailo.h"
#include "presentation/common/present.h"
#include "presentation/progress.h"

namespace bm {
namespace {

constexpr int SPEEDUP_TIME = 60;
/// Seconds after a speed-up video in which no other is offered.
constexpr int SPEED_UP_INTERVAL_TIME = 10;
constexpr Vec2 TIMER_POS_INSIDE{0.318f, 3.428f};
constexpr Vec2 TIMER_POS_OUTSIDE{0.24f, 0.53f};

}  // namespace

void Sailo::SetSiloSpeedUp() {
    sailo_data->SetSpeedUpFlag(true);
    RemoveSpeedUpBox();
    ShowSpeedUp();
}

/// The keeper's sparkles, and the bar that counts the speed-up down.
void Sailo::ShowSpeedUp() {
    silo_boy.SetSpeedUpParticle(open != nullptr);
    if (!timer_progress) CreateSpeedUpProgress();
}

void Sailo::CreateSpeedUpProgress() {
    Object& bar = Instantiate("Prefab/progress_icon", object());
    bar.name = "progress";
    bar.SetPosition(open ? TIMER_POS_INSIDE : TIMER_POS_OUTSIDE);
    timer_progress = bar.Get<Progress>();
    // The count resumes from the stored time and does not restart: with 25 of 60 elapsed, 35
    // remain.
    timer_progress->SiloTimer(sailo_data->GetSpeedUpElapsedTime(), SPEEDUP_TIME,
                              [this] { FixSiloSpeedUp(); });
    timer_progress->SetTextVisibility(true, {0, 0.09f}, Utils::Alpha(WHITE, 0.8f));
    if (open) timer_progress->SetOrderInLayer(SailoOpen::ORDER);
}

// Removes the display only. The flag stays set, so ShowSpeedUp can bring the bar back on the other
// side.
void Sailo::RemoveTimer() {
    Progress::SetElapseTime();
    Destroy(timer_progress);
    silo_boy.RemoveSpeedUpPartticle();
}

// Ends the speed-up itself. With the flag cleared, a later Open or Close no longer brings the bar
// back.
void Sailo::FixSiloSpeedUp() {
    RemoveTimer();
    sailo_data->SetSpeedUpFlag(false);
    sailo_data->SetSpeedUpTime(0);
}

void Sailo::SetSpeedUpVideo() {
    // A start time of 0 means no video has been completed yet. The limit is inclusive: 10 seconds
    // after one the offer is still held back, at 11 it is made.
    if (movie_start_time != 0 && SecondsSince(movie_start_time) <= SPEED_UP_INTERVAL_TIME) return;
    const auto make_box = [this](Callback ok, Callback cancel) -> Ref<Object> {
        // The first box is told false and each later one true. The flag turns when a box is made,
        // not when an offer is asked for.
        const bool seen = std::exchange(speed_up_box_appearance, true);
        return Common::CreatePresentSpeedUpBox(open->root(), SailoOpen::BOX_POS, Common::INTERIOR_BOX_ORDER,
                                               ok, cancel, seen);
    };
    present_speed_up.Offer(VideoOffer::SILO_SPEED_UP, "Silo SpeedUp : PlayVideo", make_box,
                           [this] { PlayVideoCompletedSpeedUp(); });
}

void Sailo::PlayVideoCompletedSpeedUp() {
    movie_start_time = Clock::Now();
    SetSiloSpeedUp();
}

}  // namespace bm
