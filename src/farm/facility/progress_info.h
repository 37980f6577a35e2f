#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Object;
class Progress;

/// A plot's bars, one to an animal's slot. A bar that has removed itself simply leaves its slot empty.
class ProgressInfo {
public:
    /// For the build and the fishing spot, neither of which has animals.
    static constexpr int PLOT_SLOT = 0;
    static constexpr int PROGRESS_ORDER = 800;

    // How long a bar shows: with news, on a touch, and as a wait begins.
    static constexpr float PROGRESS_NOTIFY_TIME = 3.0f;
    static constexpr float PROGRESS_TOUCH_TIME = 2.0f;
    static constexpr float PROGRESS_START_TIME = 1.0f;

    /// Replaces the slot's bar.
    Progress& Create(int slot, Object& parent, Vec2 position);
    void Destroy(int slot);
    /// Shows a hidden timer for a moment.
    void Peek(int slot, float seconds);

private:
    std::array<Ref<Progress>, 3> bars;
};

}  // namespace bm
