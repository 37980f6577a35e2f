#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/figure/appearance.h"

namespace bm {

class Object;

/// One kind of creature or person.
struct Actor {
    std::string kind;  ///< In lower case.
    std::string prefab;
    std::string controller;
    std::string portrait;  ///< The state in which the album shows it.
    std::optional<FigureStyle> style;

    std::vector<std::string> States() const;
    /// Puts it in the scene as it is that far (0 to 1) through a state.
    Object& Enter(const std::string& state, float progress) const;
};

struct Group {
    std::string name;
    std::vector<Actor> actors;
};

std::vector<Group> WholeCast();

}  // namespace bm
