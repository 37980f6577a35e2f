#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace bm {

class Collider;
class Mask;
class Renderer;
class Scene;

/// A named place in the scene's tree, and the components on it.
class Object final : public Entity {
public:
    std::string name;
    Vec3 position{0, 0, 0};  ///< Local, like scale and rotation. A smaller z is nearer.
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees, anticlockwise.
    Layer layer = Layer::DEFAULT;
    bool escapes_masks = false;  ///< Its ancestors' masks apply neither to it nor to its descendants.

    /// Moves in the plane; the depth stays.
    void SetPosition(Vec2 local) { position = {local, position.z}; }
    void SetWorldPosition(Vec2 world);
    void SetWorldDepth(float z);
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    Transform LocalTransform() const { return Transform::From(position, scale, rotation); }
    Transform WorldTransform() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return active_self_; }
    /// This object and all its ancestors are active.
    bool IsActive() const { return active_; }

    /// Null only for the scene's root.
    Object* parent() const { return parent_; }
    /// Keeps the local placement.
    void SetParent(Object& parent);
    /// Names from the scene's top, joined by "/".
    std::string Path() const;

    /// The descendant at a path such as "bg/icon_ok", active or not; empty if there is none.
    Ref<Object> Find(std::string_view path);
    /// As `Find`, for a descendant that must exist.
    Object& Child(std::string_view path);
    Object& AddChild(std::string name);
    /// For looking only; to destroy or add children on the way, walk `Children()`.
    std::span<const std::unique_ptr<Object>> children() const { return children_; }
    std::vector<Ref<Object>> Children() const;

    /// Depth first, without this object itself. `visit` must not add or remove objects.
    template <class F>
    void ForEachDescendant(F&& visit) {
        for (const auto& child : children_) {
            visit(*child);
            child->ForEachDescendant(visit);
        }
    }

    /// The first component of a kind; empty if there is none.
    template <class T>
    Ref<T> TryGet() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// A component that must be there.
    template <class T>
    T& Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return *found;
        }
        FaultMissing(typeid(T));
    }
    /// The component of a descendant: `Get<CustomText>("bg/text")`.
    template <class T>
    T& Get(std::string_view path) {
        return Child(path).Get<T>();
    }
    /// Adds a component and wakes it.
    template <class T>
    T& Add() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        static_cast<Component&>(component).Awake();
        return component;
    }
    /// Adds a component without waking it.
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // What drawing and the hit test ask of every object; null where it has none.
    Renderer* renderer() const { return renderer_; }
    Collider* collider() const { return collider_; }
    Mask* mask() const { return mask_; }

private:
    friend class Scene;
    Object(Scene& scene, Object* parent, std::string name);
    void RefreshActive();
    void RetireTree();
    std::unique_ptr<Object> Detach();
    [[noreturn]] void FaultMissing(const std::type_info& component) const;

    Scene& scene_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Renderer* renderer_ = nullptr;
    Collider* collider_ = nullptr;
    Mask* mask_ = nullptr;
    bool active_self_ = true;
    bool active_ = true;
};

/// Makes a copy of a template, named "template(Clone)", placed locally as the template says, and wakes it.
Object& Instantiate(std::string_view path, Object& parent);
/// The same at the scene's top.
Object& Instantiate(std::string_view path);

/// The object and its descendants read as empty at once; their memory goes at the end of the frame.
/// An empty handle is ignored.
void Destroy(Ref<Object> object);
/// Destroys the object that carries the component.
template <std::derived_from<Component> T>
void Destroy(const Ref<T>& component) {
    if (component) Destroy(component->object());
}

/// Looks up a path from the scene's top: "UI/silo".
Ref<Object> FindObject(std::string_view path);
Object& SceneRoot();

/// The first component of a kind on an active object of the scene.
template <class T>
Ref<T> FindActive() {
    Ref<T> found;
    SceneRoot().ForEachDescendant([&](Object& object) {
        if (!found && object.IsActive()) found = object.TryGet<T>();
    });
    return found;
}

}  // namespace bm
