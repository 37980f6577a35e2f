#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace bm {

/// What the two players share: one clip bound to the object's descendants, and a time in it.
/// A track whose path leads nowhere is passed over, so that objects of different make can share a clip.
class ClipPlayer : public Component {
public:
    /// Scales playback: 0 holds, a negative value reverses.
    float speed = 1;

    /// 0 at the clip's start, 1 at its end.
    float NormalizedTime() const { return static_cast<float>(time_); }
    /// The clip that was started last, if any.
    const Clip* clip() const { return clip_; }

protected:
    /// Makes room for the largest of these clips, so that beginning any of them as the game runs takes no
    /// memory.
    void ReserveFor(const Clip& clip) {
        bindings_.reserve(std::max(bindings_.capacity(), clip.tracks.size()));
    }
    /// Shows the clip's pose at that time at once.
    void Begin(const Clip& clip, float normalized_time);
    /// Puts back whatever the clip has moved, and lets go of it.
    void Restore();
    /// The normalized time that this much frame time leads to.
    double TimeAfter(float frame_time) const { return time_ + frame_time * speed / clip_->length; }
    /// Poses the object and fires the events on the way.
    void AdvanceTo(double normalized_time);

private:
    struct Binding {
        const Clip::Track* track;
        Ref<Object> target;
        Clip::Value found;
        Clip::Span span;  ///< The one last posed, which spares most frames a search of the keys.
    };

    void Pose();
    void FireEvents(double from, double to, bool from_included);

    const Clip* clip_ = nullptr;
    std::vector<Binding> bindings_;
    double time_ = 0;
    float posed_at_ = 0;
    bool just_begun_ = false;
    unsigned begins_ = 0;
};

}  // namespace bm
