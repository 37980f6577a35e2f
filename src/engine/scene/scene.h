#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace bm {

/// Owns a tree of objects and calls their components' hooks.
class Scene {
public:
    Scene();
    ~Scene();

    Object& root() const { return *root_; }
    int CountObjects() const;

    void Destroy(Object& object);
    /// Lets an object at the scene's top survive `Clear`.
    void Keep(Object& object) { kept_.emplace_back(object); }
    void Clear();

    /// Calls `Awake` on everything from `object` down that has just been built.
    static void Wake(Object& object);
    void StartNewcomers();
    void Update(float frame_time);
    void Animate(float frame_time);
    void LateUpdate();
    void FreeDestroyed() { destroyed_.clear(); }

    /// Every component in the tree, active or not.
    std::vector<Ref<Component>> Components() const;

private:
    friend class Object;
    void Enlist(Component& component) { newcomers_.emplace_back(component); }
    template <class Hook>
    void RunPhase(Component::Phase phase, Hook hook);

    std::unique_ptr<Object> root_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    std::vector<Ref<Object>> kept_;
    std::vector<Ref<Component>> newcomers_;
    std::array<std::vector<Ref<Component>>, Component::PHASE_COUNT> busy_;
};

}  // namespace bm
