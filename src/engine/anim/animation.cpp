/*
 * Plays one clip at a time out of a list named in the object's node. Configure resolves the names,
 * Awake starts the autoplay clip, and Animate moves the time on each frame until a clip that does
 * not loop reaches an end.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace bm {

void Animation::Play() { Play(DefaultClip()); }

void Animation::Play(std::string_view name) {
    // A clip held at speed 0 counts as playing, so the second test lets this call restart it.
    if (!IsPlaying(name) || speed == 0) Play(name, 1, 0);
}

void Animation::Play(std::string_view name, float at_speed, float normalized_time) {
    const Clip* next = FindClip(name);
    if (!next) RaiseFault(fmt::format("\"{}\" has no clip \"{}\"", object().Path(), name));
    speed = at_speed;
    playing_ = true;
    Begin(*next, normalized_time);
}

const Clip* Animation::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : *found;
}

void Animation::Configure(const Node& node) {
    for (const std::string_view name : node.Words("clips")) {
        const Clip* named = CurrentAssets().FindClip(name);
        if (!named) node.Fail(fmt::format("no clip is called \"{}\"", name));
        clips_.push_back(named);
        ReserveFor(*named);
    }
    if (clips_.empty()) node.Fail("an animation needs clips");
    if (!node.Has("autoplay")) return;
    const std::string_view name = node.String("autoplay");
    // Clips are stored under the part after the last slash. Without a slash, rfind gives npos, and
    // npos + 1 is 0, which keeps the whole name.
    autoplay_ = FindClip(name.substr(name.rfind('/') + 1));
    if (!autoplay_) node.Fail(fmt::format("\"{}\" is not among the clips", name));
}

void Animation::Awake() {
    // A clip started before this point is left alone.
    if (autoplay_ && !clip()) Play(autoplay_->name);
}

void Animation::Animate(float frame_time) {
    if (!playing_ || speed == 0) return;
    const double time = TimeAfter(frame_time);
    if (clip()->loop) return AdvanceTo(time);
    // Settled before the last pose: at speed 1 a time of 1.04 ends the clip, and the clamp then
    // poses it exactly at 1.
    playing_ = speed > 0 ? time < 1 : time > 0;
    AdvanceTo(std::clamp(time, 0.0, 1.0));
}

}  // namespace bm
