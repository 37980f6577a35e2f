/*
 * Plays timelines of tweens and callbacks on frame time. A Sequence only holds a weak handle
 * through which steps are placed; the runner owns the timelines, so dropping the handle stops
 * nothing. Each frame the runner walks a timeline's steps by start time, beginning those that are
 * due and posing those under way. Ending a timeline just clears its owner, and Advance removes it
 * once all have been run, so callbacks may kill any sequence, their own included.
 */
#include "engine/anim/sequence.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/log.h"

namespace bm {

struct Timeline {
    struct Step {
        double start;
        Callback callback;
        Tween tween;
        Tween::Apply apply;
        bool moving = false;
    };

    Owner owner;
    std::pmr::vector<Step> steps{&Pool()};  // By start time, then in the order of placing.
    double length = 0;
    double last_placed = 0;
    double time = 0;
    std::size_t next_step = 0;
    float time_scale = 1;
    int rounds = 1;
    bool started = false;

    bool IsActive() const { return static_cast<bool>(owner); }
    void End() { owner = nullptr; }

    void Place(double start, double duration, Callback callback, Tween tween) {
        // Running code holds references into the steps, which an insertion would break.
        if (started) return LogDebug("a step was added to a sequence that has already started");
        // Set before the return below, so that an interval, which stores no step, still moves the
        // point where Join places.
        last_placed = start;
        length = std::max(length, start + duration);
        if (!callback && !tween.begin) return;
        // The upper bound puts a step behind others with the same start, which keeps the order of
        // placing.
        const auto place = std::ranges::upper_bound(steps, start, {}, &Step::start);
        steps.insert(place, {start, std::move(callback), std::move(tween)});
    }

    /// Brings every tween that has begun to this moment.
    void Pose(double moment) {
        for (std::size_t i = 0; i < next_step && IsActive(); ++i) {
            Step& step = steps[i];
            if (!step.moving) continue;
            // Checked before dividing, so a tween without duration goes straight to its end.
            const bool over = moment >= step.start + step.tween.duration;
            const float t = over ? 1 : static_cast<float>((moment - step.start) / step.tween.duration);
            step.moving = !over && step.tween.target;
            if (step.tween.target) Guarded([&] { step.apply(Eased(step.tween.ease, t)); });
        }
    }

    void Begin(Step& step) {
        if (step.callback) return Guarded(step.callback);
        if (!step.tween.target) return;
        // Kept for later rounds, so that each of them starts from the value read in the first.
        if (!step.apply) Guarded([&] { step.apply = step.tween.begin(); });
        step.moving = static_cast<bool>(step.apply);
    }
};

Sequence::Sequence(Owner owner) : timeline_(Engine::Current().sequences().Add(owner)) {}

Sequence& Sequence::Append(Tween tween) {
    // Read beforehand, as the order in which arguments are evaluated is open and the tween is
    // moved in the same call.
    const float duration = tween.duration;
    if (const auto line = timeline_.lock()) line->Place(line->length, duration, {}, std::move(tween));
    return *this;
}

Sequence& Sequence::Call(Callback callback) {
    if (const auto line = timeline_.lock()) line->Place(line->length, 0, std::move(callback), {});
    return *this;
}

Sequence& Sequence::Interval(float seconds) {
    if (const auto line = timeline_.lock()) line->Place(line->length, seconds, {}, {});
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    const float duration = tween.duration;
    if (const auto line = timeline_.lock()) line->Place(line->last_placed, duration, {}, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    const float duration = tween.duration;
    if (const auto line = timeline_.lock()) line->Place(time, duration, {}, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, Callback callback) {
    if (const auto line = timeline_.lock()) line->Place(time, 0, std::move(callback), {});
    return *this;
}

Sequence& Sequence::Loops(int rounds) {
    if (const auto line = timeline_.lock()) line->rounds = rounds;
    return *this;
}

Sequence& Sequence::SetTimeScale(float scale) {
    if (const auto line = timeline_.lock()) line->time_scale = scale;
    return *this;
}

void Sequence::Kill() {
    if (const auto line = timeline_.lock()) line->End();
}

bool Sequence::IsActive() const {
    const auto line = timeline_.lock();
    return line && line->IsActive();
}

Sequence After(Owner owner, float seconds, Callback callback) {
    return Sequence(owner).Interval(seconds).Call(std::move(callback));
}

void KillTweens(Ref<const Entity> target) { Engine::Current().sequences().Kill(target); }

void KillAllTweens() { Engine::Current().sequences().KillAll(); }

std::shared_ptr<Timeline> SequenceRunner::Add(Owner owner) {
    return timelines_.emplace_back(MakePooled(Timeline{.owner = owner, .time = overdue_}));
}

void SequenceRunner::Advance(float frame_time) {
    // The count is taken first: a sequence made by a callback already starts with the overdue time
    // and must not get this frame on top. Indexing holds up when the list grows under the loop.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) AdvanceOne(*timelines_[i], frame_time);
    overdue_ = 0;
    std::erase_if(timelines_, [](const auto& line) { return !line->IsActive(); });
}

void SequenceRunner::AdvanceOne(Timeline& line, double seconds) {
    // Sums of frame times fall a hair short of round figures; without this a step would be a frame late.
    constexpr double SLACK = 1e-6;
    const float time_scale = line.time_scale;
    line.started = true;
    line.time += seconds * time_scale;
    while (line.IsActive()) {
        const double now = line.time + SLACK;
        while (line.IsActive() && line.next_step < line.steps.size() &&
               line.steps[line.next_step].start <= now) {
            Timeline::Step& step = line.steps[line.next_step];
            // Earlier tweens are brought to the moment this step is due, so that it sees their
            // values then and not at the frame's end. If one tween ends at 1 and the next starts
            // there, a frame reaching 1.5 finishes the first, lets the second read that end value,
            // and then poses it at 1.5.
            line.Pose(step.start);
            ++line.next_step;
            // Turned back into unscaled frame time: a step due at 1, reached at 1.25 with a scale
            // of 2, is 0.125 seconds late. The slack can make the difference negative, hence the
            // lower bound.
            overdue_ = time_scale > 0 ? std::clamp((line.time - step.start) / time_scale, 0.0, seconds) : 0;
            if (line.IsActive()) line.Begin(step);
        }
        line.Pose(now);
        if (now < line.length) return;
        // Without the check on length, an empty timeline that loops forever would never leave this
        // loop.
        if (line.length <= 0 || (line.rounds != Sequence::FOREVER && --line.rounds <= 0)) return line.End();
        // The surplus carries over: at 2.3 with a length of 1, two more rounds begin within this
        // frame, the last at 0.3.
        line.time -= line.length;
        line.next_step = 0;
    }
}

void SequenceRunner::Kill(Ref<const Entity> target) {
    // Callback steps have a null tween target and ended timelines a null owner, so a null would
    // match them.
    if (!target) return;
    const auto tweens_it = [&](const Timeline::Step& step) { return step.tween.target == target; };
    for (const auto& line : timelines_) {
        if (line->owner == target || std::ranges::any_of(line->steps, tweens_it)) line->End();
    }
}

void SequenceRunner::KillAll() {
    for (const auto& line : timelines_) line->End();
}

int SequenceRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(timelines_, &Timeline::IsActive));
}

}  // namespace bm
