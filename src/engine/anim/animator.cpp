/*
 * Plays a controller's states by name, each state standing for a clip. Configure only notes the
 * controller and the first state, and Awake starts that state unless a clip has been set already.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace bm {

void Animator::SetController(std::string_view name) {
    const Controller& controller = CurrentAssets().GetController(name);
    // The old clip's changes are undone before its controller is let go. The state is then
    // cleared, as its name belongs to the old controller.
    Restore();
    controller_ = &controller;
    state_ = {};
    ReserveForStates();
}

void Animator::ReserveForStates() {
    for (const auto& [name, clip] : controller_->states) ReserveFor(*clip);
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->states.contains(state);
}

void Animator::Play(std::string_view state, float normalized_time) {
    if (!HasState(state)) RaiseFault(fmt::format("\"{}\" has no state \"{}\"", object().Path(), state));
    const auto& [name, next] = *controller_->states.find(state);
    // Starting the same clip again skips the restore, even under another state's name.
    if (next != clip()) Restore();
    // Takes the controller's own key, since the text behind the argument may not outlive the call.
    state_ = name;
    Begin(*next, normalized_time);
}

void Animator::Configure(const Node& node) {
    if (!node.Has("controller")) return;
    controller_ = CurrentAssets().FindController(node.String("controller"));
    if (!controller_) node.Fail(fmt::format("no controller is called \"{}\"", node.String("controller")));
    ReserveForStates();
    state_ = node.String("state", "");
    if (!state_.empty() && !HasState(state_))
        node.Fail(fmt::format("the controller has no state \"{}\"", state_));
}

void Animator::Awake() {
    if (!state_.empty() && !clip()) Play(state_);
}

void Animator::Animate(float frame_time) {
    // Time is neither clamped nor stopped here, unlike in Animation.
    if (clip()) AdvanceTo(TimeAfter(frame_time));
}

}  // namespace bm
