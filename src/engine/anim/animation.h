#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"

namespace bm {

/// The simple player: a few clips, one at a time. A clip stops at either end unless it loops, and leaves the
/// object as it last posed it. One that is held at speed 0 counts as playing.
class Animation final : public ClipPlayer {
public:
    /// Plays the default clip.
    void Play();
    /// Plays a clip from its start at speed 1, unless it is already running.
    void Play(std::string_view name);
    void Play(std::string_view name, float at_speed, float normalized_time);
    void Stop() { playing_ = false; }

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && clip()->name == name; }
    std::string_view DefaultClip() const { return clips_.at(0)->name; }

    void Configure(const Node& node) override;
    void Awake() override;
    void Animate(float frame_time) override;

private:
    const Clip* FindClip(std::string_view name) const;

    std::vector<const Clip*> clips_;
    const Clip* autoplay_ = nullptr;
    bool playing_ = false;
};

}  // namespace bm
