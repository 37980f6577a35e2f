#pragma once

#include "engine/scene/component.h"

namespace bm {

/// The dice board.
class SugorokuManager final : public Component {
public:
    /// Shows or hides the board's icon, with a puff of smoke if `effect`.
    void SetEnabled(bool enabled, bool effect);
};

}  // namespace bm
