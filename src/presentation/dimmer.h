#pragma once

#include <climits>

#include "engine/scene/component.h"

namespace bm {

/// The shade at the back of a screen, which is its parent. It darkens all that the screen covers and catches
/// every touch that nothing nearer takes. Its order tells what the screen is drawn over.
class Dimmer final : public Component {
public:
    static constexpr int FARM = INT_MIN;
    /// Over every screen, for what the scene's top holds.
    static constexpr int TOP = INT_MAX;
    static constexpr int NOTHING_OPEN = INT_MAX;

    ~Dimmer() override;
    void Awake() override;

    /// The order of the innermost open screen that holds `object`, or FARM.
    static int ScreenOf(const Object& object);
    /// The lowest order of the open screens drawn over `screen`, or NOTHING_OPEN.
    static int LowestAbove(int screen);

private:
    int Order() const;
};

}  // namespace bm
