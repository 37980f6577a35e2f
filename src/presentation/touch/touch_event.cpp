/*
 * Switches and reshapes a receiver through its object's collider, which itself holds the enabled
 * state, so the getter and the setter cannot disagree.
 */
#include "presentation/touch/touch_event.h"

#include "engine/scene/area.h"
#include "engine/scene/object.h"

namespace bm {

void TouchEvent::SetEnabled(bool enabled) { object().Get<Collider>().enabled = enabled; }

bool TouchEvent::GetEnabled() const { return object().Get<Collider>().enabled; }

void TouchEvent::ChangeColliderPos(float offset_x, float offset_y, float size_x, float size_y) {
    Collider& col = object().Get<Collider>();
    col.offset = {offset_x, offset_y};
    col.size = {size_x, size_y};
}

}  // namespace bm
