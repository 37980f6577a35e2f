#pragma once

#include "engine/callback.h"

namespace bm {

class Object;
class TouchEvent;

// The owner places an icon and destroys it. Both come at its parent's origin, 12 nearer.
namespace Common {

/// A padlock that shows `need_level`; large if `bold`. From that level on it floats and a tap runs `call`.
/// Below it, it refuses in red if `chg_ignore_color`, and is otherwise a mere badge that lets touches
/// through.
TouchEvent& CreateLockIcon(Object& parent, int level, int need_level, Callback call, int order_in_layer,
                           bool chg_ignore_color, bool bold);

/// The badge of a build. A tap runs `call` even while it shakes its head, which it does until
/// `ResetPushIcon`.
TouchEvent& CreateConstructIcon(Object& parent, Callback call);
/// The build under a construct icon has finished.
void ResetPushIcon(TouchEvent& touch);

}  // namespace Common
}  // namespace bm
