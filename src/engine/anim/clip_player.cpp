/*
 * Binds a clip's tracks to descendants of the player's object, poses them at a normalized time and
 * hands the events passed on the way to the object's components. Begin has to come first, as
 * posing and advancing read the current clip unchecked. The bindings point into the clip's track
 * list, which must stay put while they last.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/prefetch.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// How far ahead posing asks for the objects it moves; their bindings are already on their way.
constexpr std::size_t TARGETS_AHEAD = 2;

}  // namespace

void ClipPlayer::Begin(const Clip& clip, float normalized_time) {
    // Starting the same clip again keeps its bindings, and with them the values found before it
    // moved anything; reading those anew would make Restore return to a pose.
    if (clip_ != &clip) {
        clip_ = &clip;
        bindings_.clear();
        bindings_.reserve(clip.tracks.size());
        for (const Clip::Track& track : clip.tracks) {
            if (const Ref<Object> target = object().Find(track.path)) {
                bindings_.push_back({&track, target, track.Read(*target)});
            }
        }
    }
    time_ = normalized_time;
    // Makes Pose write even when the time equals the last posed one, and lets the next move in
    // time fire events lying exactly at the start.
    just_begun_ = true;
    ++begins_;
    Pose();
}

void ClipPlayer::Restore() {
    for (const Binding& binding : bindings_) {
        if (binding.target) binding.track->Write(*binding.target, binding.found);
    }
    bindings_.clear();
    clip_ = nullptr;
    ++begins_;
}

void ClipPlayer::AdvanceTo(double normalized_time) {
    if (normalized_time == time_) return;
    const double from = std::exchange(time_, normalized_time);
    const bool from_included = std::exchange(just_begun_, false);
    Pose();
    if (!clip_->events.empty()) FireEvents(from, normalized_time, from_included);
}

void ClipPlayer::Pose() {
    const double within = clip_->loop ? time_ - std::floor(time_) : std::clamp(time_, 0.0, 1.0);
    const auto seconds = static_cast<float>(within * clip_->length);
    if (std::exchange(posed_at_, seconds) == seconds && !just_begun_) return;
    Prefetch(std::span<const Binding>(bindings_));
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (i + TARGETS_AHEAD < bindings_.size()) bindings_[i + TARGETS_AHEAD].target.Prefetch();
        Binding& binding = bindings_[i];
        if (!binding.span.Covers(seconds)) binding.span = binding.track->SpanAt(seconds);
        if (Object* target = binding.target.get()) binding.track->Write(*target, binding.span.At(seconds));
    }
}

void ClipPlayer::FireEvents(double from, double to, bool from_included) {
    const Clip& clip = *clip_;
    // A count and not the clip's address, as a listener may begin the same clip again.
    const unsigned begins = begins_;
    const int direction = to > from ? 1 : -1;
    const auto count = static_cast<int>(clip.events.size());
    const auto round_at = [&](double time) { return clip.loop ? static_cast<long>(std::floor(time)) : 0; };

    for (long round = round_at(from); round != round_at(to) + direction; round += direction) {
        for (int i = 0; i < count; ++i) {
            const Clip::Event& event = clip.events[direction > 0 ? i : count - 1 - i];
            // In a looped clip of length 2 with an event at 0.5 seconds, going from 0.9 to 1.3
            // skips 0.25 in round 0 and fires at 1.25 in round 1.
            const double at = round + static_cast<double>(event.time / clip.length);
            if ((to - at) * direction < 0) break;  // So are the rest of this round, which lie further on.
            const double ahead = (at - from) * direction;
            if (ahead < 0 || (ahead == 0 && !from_included)) continue;
            for (std::size_t c = 0; c < object().components().size(); ++c) {
                Guarded([&] { object().components()[c]->OnAnimationEvent(event.name, event.value); });
                // A listener may have destroyed this player, after which no member may be touched.
                if (!IsAlive()) return;
            }
            if (begins != begins_) return;  // A listener has started another clip.
        }
    }
}

}  // namespace bm
