#pragma once

#include "presentation/touch/touch_event.h"

namespace bm {

struct Camera;
class RectTransform;

/// A receiver that tests the pointer against its object's `<rect>` by itself: neither what lies over it nor
/// the whitelist stops it. A contact that was under way when it was made is not its own: it lets that one go
/// by, however it moves.
class TouchEventRect final : public Component {
public:
    TouchEvent::Param param;
    Signal ClickDown;
    Signal ClickMove;
    Signal ClickUp;
    /// When a contact leaves the area, and on the first frame without contact, after a release too.
    Signal ClickCancel;

    /// The area reacts only once it has a camera.
    void SetCamera(const Camera& viewer) { camera = &viewer; }
    void SetEnabled(bool enabled) { touch_enabled = enabled; }
    /// A press at this world point would reach the area now.
    bool Accepts(Vec2 point) const;

    void Awake() override;
    void Update(float frame_time) override;

private:
    bool DoTouchEvent(Signal& event);
    void Cancel();

    const Camera* camera = nullptr;
    Ref<RectTransform> rect_transform;
    bool down_enable = false;
    bool touching = false;
    bool touch_enabled = true;
    bool earlier_contact = false;
};

}  // namespace bm
