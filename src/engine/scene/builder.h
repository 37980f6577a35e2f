#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace bm {

class Assets;

/// The components that templates can name. It starts with the engine's own.
class ComponentRegistry {
public:
    ComponentRegistry();

    template <class T>
    void Add(std::string name) {
        factories_[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    std::unique_ptr<Component> Make(const Node& element) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> factories_;
};

/// Turns templates and scenes into objects, without waking them.
class Builder {
public:
    Builder(const Assets& assets, const ComponentRegistry& registry) : assets_(assets), registry_(registry) {}

    Object& Build(const Node& element, Object& parent, std::string name) const;

private:
    void Fill(Object& object, const Node& element) const;

    const Assets& assets_;
    const ComponentRegistry& registry_;
};

}  // namespace bm
