#pragma once

#include <string_view>

#include "engine/anim/clip_player.h"

namespace bm {

/// Plays the named states of a controller. Its normalized time keeps counting past 1 and below 0, for looping
/// states too, while the pose clamps or wraps.
class Animator final : public ClipPlayer {
public:
    void SetController(std::string_view name);
    bool HasState(std::string_view state) const;
    /// Undoes what the last state did to the object and starts this one, at the current `speed`.
    void Play(std::string_view state, float normalized_time = 0);
    /// The state last played; empty if there is none.
    std::string_view state() const { return state_; }

    void Configure(const Node& node) override;
    void Awake() override;
    void Animate(float frame_time) override;

private:
    void ReserveForStates();

    const Controller* controller_ = nullptr;
    std::string_view state_;
};

}  // namespace bm
