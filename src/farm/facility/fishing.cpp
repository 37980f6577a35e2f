/*
 * Runs a fishing plot's cycle of waiting, catching and waiting again. The saved timer is 0 when
 * fish are there and otherwise holds the moment the wait began. Fishing puts a fisher on the job,
 * LandFish clears the fish away, and NotifyFishng stamps the time and starts the next wait.
 * Disabled touch doubles as the mark of a catch under way.
 */
#include "core/data/data.h"
#include "engine/app.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/progress.h"
#include "presentation/touch/touch_event.h"
#include "world/main_character.h"

namespace bm {
namespace {

constexpr int FISH_TIMER = 0;
constexpr int BAR = ProgressInfo::PLOT_SLOT;
constexpr Vec2 RIVER_BAR_POS{0, 0.185f};
constexpr Vec2 FISHER_LPOS{-0.22f, 0};

}  // namespace

bool Facility::HasFish() const { return Saved().timer[FISH_TIMER] == 0; }

bool Facility::IsCatchUnderWay() const { return !touch_event->GetEnabled(); }

void Facility::RestoreFishing() {
    if (!IsFishable()) return;
    if (HasFish()) {
        FishingTime();
    } else {
        RunFishTimer();
    }
}

void Facility::RunFishTimer() {
    progress.Create(BAR, object(), RIVER_BAR_POS).Loop(Saved().timer[FISH_TIMER], RIVER_HARVEST_TIME, [this] {
        FishingTime();
    });
}

void Facility::FishingTime() {
    // Saves the end of the wait, so HasFish is true from here on and after a restart.
    Data::Current().SetFacilityTime(my_id, FISH_TIMER, 0);
    progress.Create(BAR, object(), RIVER_BAR_POS).Once(1, ProgressInfo::PROGRESS_NOTIFY_TIME);
    structures.Fish(true);
}

void Facility::TouchRiver() {
    if (IsFishable()) Fishing(*main);
}

void Facility::Fishing(MainCharacter& fisher) {
    // With no fish yet, a touch merely shows the remaining wait.
    if (!HasFish()) return progress.Peek(BAR, ProgressInfo::PROGRESS_TOUCH_TIME);
    // Comes before the queueing, since the rest of the same gesture would otherwise order the fish
    // again.
    SetTouchEnabled(false);
    fisher.RegistHarvestQueue({object().WorldTransform().Apply(FISHER_LPOS), true, this, nullptr});
}

void Facility::LandFish() {
    fish_landed = true;
    structures.Fish(false);
    progress.Destroy(BAR);
}

void Facility::NotifyFishng() {
    // Cleared ahead of the early return, so that a plot that is no longer fishable does not keep
    // the mark.
    fish_landed = false;
    if (!IsFishable()) return;  // Pulled down during the catch.
    Data::Current().SetFacilityTime(my_id, FISH_TIMER, Clock::Now());
    RunFishTimer();
    progress.Peek(BAR, ProgressInfo::PROGRESS_START_TIME);
    SetTouchEnabled(true);
}

/// A worker who leaves with the fish already in the shop never reports the catch.
void Facility::SettleAbandonedCatch() {
    if (fish_landed && !IsCatchUnderWay()) NotifyFishng();
}

void Facility::FailedFishng(bool balloon) {
    FarmAnimal::ShowRefusal(object(), balloon, [this] {
        // Asked again when the refusal ends, because the building may have been removed meanwhile.
        if (IsFishable()) SetTouchEnabled(true);
    });
}

}  // namespace bm
