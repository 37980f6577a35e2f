#include <algorithm>

#include "farm/facility.h"
#include "farm/grass.h"
#include "world/worker.h"

namespace bm {
namespace {

/// Between one tuft and the next in a worker's round.
constexpr float WORKER_PACE = 0.1f;

}  // namespace

// Neither of these two is saved: a mown plot is overgrown again at the next start.
void Facility::NotifyGrassCut() {
    const auto is_short = [](const Ref<Grass>& tuft) { return tuft->state == Grass::eState::SHORT; };
    state = std::ranges::all_of(structures.grass, is_short) ? eState::EMPTY : eState::GRASS;
}

void Facility::NotifyGrassPlant() { state = eState::GRASS; }

void Facility::PausePlant() {
    for (const Ref<Grass>& tuft : structures.grass) {
        if (tuft) tuft->Pause();
    }
}

void Facility::RestartPlant() {
    for (const Ref<Grass>& tuft : structures.grass) {
        if (tuft) tuft->Restart();
    }
}

void Facility::CheckGrass() {
    if (state == eState::GRASS && worker) WorkerStartGrassCut();
}

void Facility::WorkerStartGrassCut() {
    Sequence round(worker);
    for (const Ref<Grass>& tuft : structures.grass) {
        round.Call(Owned(tuft, [tuft] { tuft->AutoCut(); })).Interval(WORKER_PACE);
    }
}

void Facility::WorkerGetCoinExp(Callback done) {
    Sequence round(worker);
    for (const Ref<Grass>& tuft : structures.grass) {
        if (!tuft || !tuft->GetCoinExp()) continue;
        const auto pick_up = [this, tuft] {
            if (tuft && tuft->GetCoinExp()) worker->GetCoinExp(*tuft->GetCoinExp());
        };
        round.Call(pick_up).Interval(WORKER_PACE);
    }
    round.Call(std::move(done));
}

}  // namespace bm
