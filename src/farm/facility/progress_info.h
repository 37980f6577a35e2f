#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Object;
class Progress;

/// A plot's bars, one to a slot. The build and the fishing spot use slot 0, since they have no animals.
/// A bar that has removed itself simply leaves its slot empty.
class ProgressInfo {
public:
    static constexpr int PROGRESS_ORDER = 800;

    /// Replaces the slot's bar.
    Progress& Create(int slot, Object& parent, Vec2 position);
    void Destroy(int slot);
    Ref<Progress> Get(int slot) const { return bars.at(slot); }
    /// Shows a running bar for a moment.
    void Peek(int slot, float seconds);

private:
    std::array<Ref<Progress>, 3> bars;
};

}  // namespace bm
