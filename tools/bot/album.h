#pragma once

#include <string>
#include <vector>

#include "core/kinds/condition.h"
#include "core/kinds/game.h"

namespace bm::bot {

/// An entry that the album lacks, and what brings it. A farm animal is brought by buying it.
struct Wish {
    std::string name;
    ConditionList needs;
};

/// What the ending still asks of a farm's album.
std::vector<Wish> Wishes(FarmType farm);

}  // namespace bm::bot
