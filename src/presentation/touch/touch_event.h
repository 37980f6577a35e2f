#pragma once

#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

/// Makes its object tappable. The object also needs a collider.
class TouchEvent final : public Component {
public:
    struct Param {
        Vec2 pos{0, 0};  ///< The point of the last event.
    };

    Param param;
    Signal ClickDown;
    /// Every frame on which the pointer is held over this receiver, wherever the press began.
    Signal ClickMove;
    /// Only when the press was on this receiver too.
    Signal ClickUp;

    /// A receiver that is switched off lets touches through to whatever lies behind it.
    void SetEnabled(bool enabled);
    bool GetEnabled() const;
    void ChangeColliderPos(float offset_x, float offset_y, float size_x, float size_y);
};

}  // namespace bm
