#pragma once

#include "engine/math.h"

namespace bm {

class Object;

/// Tints everything under a button's "contents". From then on it refuses every press.
void DisableButton(Object& button, Color tint);
/// Disables a button in grey, and hangs a padlock with `need_level` on it.
void LockButton(Object& button, int need_level);

}  // namespace bm
