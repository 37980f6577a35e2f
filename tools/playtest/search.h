#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Looking at the running game's scene as a player would.
namespace bm {

/// The active objects at a path, in tree order. `*` matches within a name, `**` any number of names.
std::vector<Ref<Object>> FindAll(std::string_view pattern);

/// What the object itself shows in writing, if anything.
std::optional<std::string> TextOf(const Object& object);

struct Reach {
    std::optional<Vec2> point;  ///< As near the centre as it can be.
    std::string obstacle;       ///< Why there is no point.
};

/// Where on the screen a press would reach the object's receiver now.
Reach ReachOf(Object& object);
/// The same for the first match that can be reached.
Reach ReachOf(std::string_view pattern);

}  // namespace bm
