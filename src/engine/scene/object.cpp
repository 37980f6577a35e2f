/*
 * Keeps the scene's tree, in which each object owns its children and components and points back to
 * its parent. World placement is worked out afresh through the parents, while activity is cached
 * in active_ and pushed down whenever it changes. Destroying starts with RetireTree, which empties
 * the handles but frees nothing, so the methods that change the tree check IsAlive first.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/scene.h"

namespace bm {

Object::Object(Scene& scene, Object* parent, std::string name)
    : name(std::move(name)), scene_(scene), parent_(parent), active_(!parent || parent->active_) {}

Transform Object::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Object::SetWorldPosition(Vec2 world) { SetPosition(parent_->WorldTransform().Unapply(world)); }

// Under a parent at depth 5, a world depth of 3 is stored as -2.
void Object::SetWorldDepth(float z) { position.z = z - parent_->WorldTransform().z; }

void Object::SetActive(bool active) {
    active_self_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool active = active_self_ && (!parent_ || parent_->active_);
    // The children depend only on active_, so if it stays the same the whole subtree is already
    // right.
    if (active == active_) return;
    active_ = active;
    for (const auto& child : children_) child->RefreshActive();
}

void Object::SetParent(Object& parent) {
    if (!IsAlive() || !parent.IsAlive()) RaiseFault("a destroyed object cannot change or become a parent");
    // Detach searches the old parent's list, so parent_ may change only afterwards. Given the same
    // parent again, the object moves behind its siblings.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The root's own name is left out, so its direct children start the path.
std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Ref<Object> Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    for (const auto& child : children_) {
        if (child->name != first) continue;
        // Siblings may share a name: if the first "bg" has no "icon_ok", the next "bg" is tried. A
        // destroyed child still in the list gives an empty handle and is passed over.
        if (const Ref<Object> found = child->Find(rest)) return found;
    }
    return {};
}

Object& Object::Child(std::string_view path) {
    const Ref<Object> child = Find(path);
    if (!child) RaiseFault(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
    return *child;
}

Object& Object::AddChild(std::string child_name) {
    if (!IsAlive()) RaiseFault(fmt::format("\"{}\" made under the destroyed \"{}\"", child_name, Path()));
    return *children_.emplace_back(new Object(scene_, this, std::move(child_name)));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    for (const auto& child : children_) snapshot.emplace_back(*child);
    return snapshot;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) RaiseFault(fmt::format("a component added to the destroyed \"{}\"", Path()));
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Only the first of each kind is remembered, in line with what TryGet finds.
    if (!renderer_) renderer_ = dynamic_cast<Renderer*>(&added);
    if (!collider_) collider_ = dynamic_cast<Collider*>(&added);
    if (!mask_) mask_ = dynamic_cast<Mask*>(&added);
    scene_.Enlist(added);
    return added;
}

void Object::RetireTree() {
    // Harmless to repeat, as Retire does nothing for an entity that is already dead.
    Retire();
    for (const auto& component : components_) component->Retire();
    for (const auto& child : children_) child->RetireTree();
}

void Object::FaultMissing(const std::type_info& component) const {
    RaiseFault(fmt::format("\"{}\" has no component {}", Path(), component.name()));
}

}  // namespace bm
