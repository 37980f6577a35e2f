#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/callback.h"

namespace bm {

struct Timeline;

/// A handle to a timeline of tweens and callbacks, which starts by itself and ends with its owner.
/// However long a frame is, every step runs once and in order. Once it has started it takes no more steps.
/// An ended or default-made sequence ignores every call.
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// At the current end.
    Sequence& Append(Tween tween);
    Sequence& Call(Callback callback);
    Sequence& Interval(float seconds);
    /// Together with whatever was placed last, a callback or the start of an interval included.
    Sequence& Join(Tween tween);
    /// At a time counted from the start.
    Sequence& Insert(float time, Tween tween);
    Sequence& Insert(float time, Callback callback);

    static constexpr int FOREVER = -1;
    /// Plays this many times in all; each tween starts every round from where it started the first.
    Sequence& Loops(int rounds);
    Sequence& SetTimeScale(float scale);

    /// Stops where it is; no further step runs.
    void Kill();
    bool IsActive() const;

private:
    std::weak_ptr<Timeline> timeline_;
};

/// Runs a callback after some frame time.
Sequence After(Owner owner, float seconds, Callback callback);

/// Kills the sequences that `target` owns or that tween it.
void KillTweens(Ref<const Entity> target);
void KillAllTweens();

class SequenceRunner {
public:
    std::shared_ptr<Timeline> Add(Owner owner);
    void Advance(float frame_time);
    void Kill(Ref<const Entity> target);
    void KillAll();
    int Count() const;

private:
    void AdvanceOne(Timeline& timeline, double seconds);

    std::vector<std::shared_ptr<Timeline>> timelines_;
    /// While a callback runs: how long ago it was due. A sequence made there starts that far in, so that a
    /// chain of sequences keeps its pace at any frame rate.
    double overdue_ = 0;
};

}  // namespace bm
