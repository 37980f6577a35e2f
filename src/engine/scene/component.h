#pragma once

#include <string_view>

#include "engine/ref.h"

namespace bm {

class Object;
struct Node;

/// Behaviour attached to a scene object, for that object's whole life. Per-frame hooks run only while the
/// object is active, and a hook that is not overridden is not visited again.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    /// Reads the component's element in a template. Its object's children exist; nothing is awake yet.
    virtual void Configure(const Node&) {}
    /// At creation, active or not, once the whole template stands. Children wake before their parent.
    virtual void Awake() {}
    /// On the first frame on which the object is active.
    virtual void Start() {}
    virtual void Update(float /*frame_time*/) { idle_phases_ |= 1 << UPDATE; }
    /// After updates, routines and tweens: the step of clip players and particles.
    virtual void Animate(float /*frame_time*/) { idle_phases_ |= 1 << ANIMATE; }
    /// At the frame's end.
    virtual void LateUpdate() { idle_phases_ |= 1 << LATE_UPDATE; }

    /// An event of a clip that a player on this object has reached.
    virtual void OnAnimationEvent(std::string_view /*name*/, int /*value*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;
    enum Phase { UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };

    Object* object_ = nullptr;
    unsigned idle_phases_ = 0;
};

}  // namespace bm
