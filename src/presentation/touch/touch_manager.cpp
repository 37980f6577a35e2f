/*
 * Looks up the receiver under the pointer on each frame with contact and raises the signal that
 * fits the phase. A press stores the object it hit, and a release counts as a click if it hits
 * that same object.
 */
#include "presentation/touch/touch_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/scene/area.h"
#include "engine/scene/object.h"
#include "presentation/touch/touch_event.h"

namespace bm {

void TouchManager::AddSpecific(Ref<TouchEvent> touch) {
    // Removing it first keeps a receiver from being listed twice.
    DelSpecific(touch);
    specific.hash.push_back(touch);
}

void TouchManager::DelSpecific(Ref<TouchEvent> touch) { std::erase(specific.hash, touch); }

Ref<TouchEvent> TouchManager::ReceiverAt(Vec2 point) const {
    const Ref<Object> obj = HitTest(point);
    if (!obj) return {};
    const Ref<TouchEvent> evt = obj->TryGet<TouchEvent>();
    if (specific.enabled && std::ranges::find(specific.hash, evt) == specific.hash.end()) return {};
    return evt;
}

Ref<TouchEvent> TouchManager::DoTouch() const {
    const Ref<TouchEvent> evt = ReceiverAt(Input::PointerPosition());
    // Written before the signal goes out, because handlers such as AlbumEntry's read it.
    if (evt) evt->param.pos = Input::PointerPosition();
    return evt;
}

void TouchManager::Update(float) {
    const Input::Phase phase = Input::PointerPhase();
    if (phase == Input::Phase::NONE) return;
    const Ref<TouchEvent> evt = DoTouch();
    if (phase == Input::Phase::RELEASED) {
        // Forgotten on a release anywhere, so an old press cannot pair with a later release.
        const Ref<Object> pressed = std::exchange(objDown, nullptr);
        if (evt && pressed == evt->object()) evt->ClickUp.Raise();
    } else if (evt && phase == Input::Phase::PRESSED) {
        objDown = evt->object();
        evt->ClickDown.Raise();
    } else if (evt) {
        evt->ClickMove.Raise();
    }
}

}  // namespace bm
