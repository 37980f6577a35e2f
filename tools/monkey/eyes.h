#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Chance;
class Object;

/// The nearest thing that takes every touch, as the dimmer of an open screen does; empty on the open farm.
Ref<Object> FrontScreen();

/// Finds things to touch. What has been touched least is liked best, which leads deep into every screen.
class Eyes {
public:
    struct Target {
        Vec2 point;
        std::string path;
    };

    std::optional<Target> Choose(Chance& chance);

private:
    std::map<std::string, int> touches_;  ///< By the last two names of a path.
};

}  // namespace bm
