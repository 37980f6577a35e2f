/*
 * Polls the pointer each frame and turns its phase into signals for one rectangle. Update picks
 * the signal, DoTouchEvent raises it if the point is accepted, and Cancel reports the end of a
 * stretch of touching.
 */
#include "presentation/touch/touch_event_rect.h"

#include "engine/app.h"
#include "engine/scene/area.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace bm {

void TouchEventRect::Awake() {
    rect_transform = object().TryGet<RectTransform>();
    if (!rect_transform) LogError("Error: RectTransformが必要です。");
    // A button that appears under a held finger, as the story's skip does, must not take that finger.
    const Input::Phase phase = Input::PointerPhase();
    earlier_contact = phase == Input::Phase::PRESSED || phase == Input::Phase::HELD;
}

bool TouchEventRect::Accepts(Vec2 point) const {
    return camera && touch_enabled && rect_transform && rect_transform->Contains(point);
}

void TouchEventRect::Update(float) {
    if (!camera || !touch_enabled) return;
    const Input::Phase phase = Input::PointerPhase();
    if (earlier_contact) {
        // A release clears the flag but is still dropped, so the earlier contact ends without a
        // ClickUp.
        earlier_contact = phase == Input::Phase::HELD;
        if (phase == Input::Phase::HELD || phase == Input::Phase::RELEASED) return;
    }
    switch (phase) {
        case Input::Phase::PRESSED:
            if (DoTouchEvent(ClickDown)) down_enable = true;
            break;
        case Input::Phase::HELD:
            if (!DoTouchEvent(ClickMove)) Cancel();
            break;
        case Input::Phase::RELEASED:
            // The press is used up even when the release falls outside, where a cancel takes the
            // place of the click.
            if (std::exchange(down_enable, false) && !DoTouchEvent(ClickUp)) Cancel();
            break;
        case Input::Phase::NONE:
            Cancel();
            down_enable = false;
            break;
    }
}

bool TouchEventRect::DoTouchEvent(Signal& event) {
    const Vec2 point = Input::PointerPosition();
    if (!Accepts(point)) return false;
    // Listeners get the point in the object's own coordinates, stored before the signal is raised.
    param.pos = object().WorldTransform().Unapply(point);
    touching = true;
    event.Raise();
    return true;
}

void TouchEventRect::Cancel() {
    // Clearing the flag first limits this to one signal until the area is touched again.
    if (std::exchange(touching, false)) ClickCancel.Raise();
}

}  // namespace bm
