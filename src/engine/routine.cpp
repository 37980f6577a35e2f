/*
 * Routines run at once up to their first wait, then sit in one list, which Resume walks to count
 * down waits and drop whatever is done or has lost its owner.
 */
#include "engine/routine.h"

#include "engine/engine.h"

namespace bm {

void StartRoutine(Owner owner, Routine routine) {
    Engine::Current().routines().Start(owner, std::move(routine));
}

void StopRoutines(Owner owner) { Engine::Current().routines().Stop(owner); }

void RoutineRunner::Start(Owner owner, Routine routine) {
    if (!owner) return;
    // Copied out first, since the resumed routine may start others and so reallocate entries_.
    const auto frame = routine.frame_;
    entries_.push_back({owner, std::move(routine), Clock::RealTime()});
    frame.resume();
}

void RoutineRunner::Stop(Owner owner) {
    for (Entry& entry : entries_) {
        // Only unlinked here, so a routine can stop itself while its frame is running; Resume
        // erases it.
        if (entry.owner == owner) entry.owner = nullptr;
    }
}

void RoutineRunner::Resume(float frame_time) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto frame = entries_[i].routine.frame_;
        if (!entries_[i].owner || frame.done() || entries_[i].started_at == Clock::RealTime()) continue;
        frame.promise().wait -= frame_time;
        if (frame.promise().wait <= 0) frame.resume();
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner || entry.routine.frame_.done(); });
}

}  // namespace bm
