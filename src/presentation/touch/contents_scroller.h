#pragma once

#include "engine/anim/sequence.h"
#include "engine/scene/component.h"

namespace bm {

class RectTransform;
class TouchEventRect;

/// A strip of items that is dragged sideways, may be pulled a little past either end, and bounces back.
/// Its object also carries a `<rect>` and a `<TouchEventRect/>`.
class ContentsScroller final : public Component {
public:
    static constexpr float MOVE_RIGHT_MAX = 0.3f;

    // Set by the owner, in the coordinates of the strip's parent.
    Vec3 right_end_pos{0, 0, 0};  ///< The right edge of the window.
    Vec3 parts_right{0, 0, 0};    ///< The last item.

    void Init();
    /// Runs at every drag step that moves the strip.
    void SetCleanup(Callback call) { cleanup_call = std::move(call); }
    void SetEnabled(bool is_enabled) { enabled = is_enabled; }
    void SetTouchEventEnabled(bool is_enabled);
    /// Stops where it is, without bouncing back.
    void StopScroll() { movement.Kill(); }

    void Awake() override;

private:
    void SetContentsPosition();
    void MoveContentsPosition();
    void EndContentsScroll() { touch_down_flag = false; }
    void AlbumBothEndsControll();

    bool enabled = true;
    Ref<RectTransform> rect;
    Ref<TouchEventRect> touch;
    float content_scroll_end = 0;
    Callback cleanup_call;
    Vec2 down_world_pos{0, 0};
    Vec2 down_local_pos{0, 0};
    bool touch_down_flag = false;
    float init_posX = 0;
    Sequence movement;
};

}  // namespace bm
