/*
 * Polls the object's players on every frame, runs the finish callback while one is stopped, and
 * raises the signal that is registered under an event's number.
 */
#include "world/figure/anim_event.h"

#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/node.h"
#include "engine/scene/object.h"

namespace bm {

void AnimEvent::Configure(const Node& node) { auto_destroy = node.Bool("auto_destroy", false); }

void AnimEvent::Start() {
    anim = object().TryGet<Animation>();
    animator = object().TryGet<Animator>();
}

void AnimEvent::SetEventCallback(Callback call, int event_list_index) {
    event_list[event_list_index].Add(this, std::move(call));
}

void AnimEvent::Event(int event_list_index) {
    // `find`, unlike `[]`, adds no entry for a number that nobody listens to.
    if (const auto event = event_list.find(event_list_index); event != event_list.end())
        event->second.Raise();
}

void AnimEvent::OnAnimationEvent(std::string_view name, int value) {
    if (name == "Event") Event(value);
}

void AnimEvent::Finish() { Destroy(object()); }

bool AnimEvent::HasStopped() const {
    // One stopped player is enough; an object with neither kind never counts as stopped.
    return (animator && !Utils::IsPlaying(*animator)) || (anim && !anim->IsPlaying());
}

void AnimEvent::Update(float) {
    if (!HasStopped()) return;
    Guarded(finish_call);
    if (auto_destroy) Finish();
}

}  // namespace bm
