/*
 * Runs the life of a tree of objects. Components wait among the newcomers until their object is
 * active, get their `Start`, and then join the lists that the phases walk. An object leaves in two
 * steps: `Destroy` retires and detaches it, and its memory stays in `destroyed_` until
 * `FreeDestroyed`. The lists hold handles, so each walk tests them before use.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace bm {
namespace {

/// How far ahead a loop over components asks for the next ones: enough to hide a wait for memory.
constexpr std::size_t PREFETCH_AHEAD = 8;

/// Children before their parent.
void Collect(const Object& object, std::vector<Ref<Component>>& components) {
    for (const auto& child : object.children()) Collect(*child, components);
    for (const auto& component : object.components()) components.emplace_back(*component);
}

}  // namespace

Scene::Scene() : root_(new Object(*this, nullptr, "")) {}

// Destructors then see the same as after `Destroy`: every handle into the tree is already empty.
Scene::~Scene() { root_->RetireTree(); }

int Scene::CountObjects() const {
    int count = 0;
    root_->ForEachDescendant([&](const Object&) { ++count; });
    return count;
}

void Scene::Destroy(Object& object) {
    object.RetireTree();
    destroyed_.push_back(object.Detach());
}

void Scene::Clear() {
    for (const Ref<Object>& object : root_->Children()) {
        if (std::ranges::find(kept_, object) == kept_.end()) Destroy(*object);
    }
    FreeDestroyed();
}

std::vector<Ref<Component>> Scene::Components() const {
    std::vector<Ref<Component>> components;
    Collect(*root_, components);
    return components;
}

void Scene::Wake(Object& object) {
    // Handles are gathered up front, because an `Awake` may change the tree: what it adds is not
    // visited here, and what it destroys is skipped.
    std::vector<Ref<Component>> components;
    Collect(object, components);
    for (const Ref<Component>& component : components) {
        if (component) Guarded([&] { component->Awake(); });
    }
}

void Scene::StartNewcomers() {
    // The index and the size are read afresh on each pass, since a `Start` may enlist more
    // components and make the vector reallocate. Those are reached in this same call.
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i].get();
        if (!component || !component->object().IsActive()) continue;
        // Emptied entries go in the erase below. Those of inactive objects keep their handle and
        // wait for a later call.
        newcomers_[i] = nullptr;
        for (auto& list : busy_) list.emplace_back(component);
        Guarded([&] { component->Start(); });
    }
    std::erase(newcomers_, Ref<Component>{});
}

template <class Hook>
void Scene::RunPhase(Component::Phase phase, Hook hook) {
    auto& list = busy_[phase];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + PREFETCH_AHEAD < list.size()) list[i + PREFETCH_AHEAD].Prefetch();
        const Ref<Component>& component = list[i];
        if (component && component->object().IsActive()) Guarded([&] { hook(*component); });
    }
    // The shift comes before the `&`, so phase 2 tests mask 4. A component with that bit set
    // leaves this list but stays in the others.
    std::erase_if(list,
                  [&](const auto& component) { return !component || component->idle_phases_ & 1 << phase; });
}

void Scene::Update(float frame_time) {
    RunPhase(Component::UPDATE, [=](Component& component) { component.Update(frame_time); });
}

void Scene::Animate(float frame_time) {
    RunPhase(Component::ANIMATE, [=](Component& component) { component.Animate(frame_time); });
}

void Scene::LateUpdate() {
    RunPhase(Component::LATE_UPDATE, [](Component& component) { component.LateUpdate(); });
}

}  // namespace bm
