#pragma once

#include <map>

#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {

class Animation;
class Animator;

/// Watches its object's clip player, and passes on the clips' events named "Event" by their value.
class AnimEvent final : public Component {
public:
    /// Called on every frame for as long as the animation stays stopped; once, with `auto_destroy="true"`.
    void SetFinishCallback(Callback call) { finish_call = std::move(call); }
    void SetEventCallback(Callback call, int event_list_index);
    void Event(int event_list_index);
    void Finish();

    void Configure(const Node& node) override;
    void Start() override;
    void Update(float frame_time) override;
    void OnAnimationEvent(std::string_view name, int value) override;

private:
    bool HasStopped() const;

    bool auto_destroy = false;
    std::map<int, Signal> event_list;
    Callback finish_call;
    Ref<Animation> anim;
    Ref<Animator> animator;
};

}  // namespace bm
