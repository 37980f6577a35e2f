#pragma once

#include <string_view>

#include "engine/engine.h"

namespace bm {

/// A running engine with no game in it: the game's components are there in name only.
class Stage {
public:
    explicit Stage(const Assets& assets);
    ~Stage();

    /// Adds NAME[@X,Y][+[CONTROLLER:]STATE], where NAME is a template, a scene or a sprite.
    void Add(std::string_view item);
    /// The length of the longest clip that is playing, or one second.
    float LongestClip();
    void Run(float seconds);
    Engine& engine() { return engine_; }
    /// For putting a real component in the place of its stand-in.
    ComponentRegistry& registry() { return registry_; }

private:
    Object& Make(std::string_view name);

    std::unique_ptr<platform::Host> host_;
    ComponentRegistry registry_;
    Engine engine_;
};

}  // namespace bm
