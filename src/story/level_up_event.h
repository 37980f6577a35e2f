#pragma once

#include "core/kinds/game.h"
#include "engine/scene/component.h"

namespace bm {

/// Celebrates a new level: the farmer runs in, hops for joy under the number, and runs off.
class LevelUpEvent final : public Component {
public:
    /// Destroys its own object at the end.
    void Run(int level, MainType type);
};

}  // namespace bm
