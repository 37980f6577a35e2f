#pragma once

#include <vector>

#include "core/kinds/game.h"

namespace bm {

/// One of the album's collections, shared by both farms. It is changed through `Data`'s setters.
struct CharacterData {
    using eType = Collection;

    /// The states of a collection's section in the album.
    static constexpr int NEWLY_SHOWN = -1, HIDDEN = 0, SHOWN = 1;

    struct Contents {
        bool reg = false;  ///< Met at least once.
        int level = 1;
        bool new_reg = false;
        bool watched_video = false;  ///< The album tells what brings it.
        int level_condition_count = 0;
    };

    std::vector<Contents> contents;  ///< By the number of the kind.

    void Init(Collection collection);
};

}  // namespace bm
