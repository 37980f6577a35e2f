#pragma once

namespace bm {

class Object;

/// Hangs a padlock with `need_level` on a button, which from then on refuses every press.
void LockButton(Object& button, int need_level);

}  // namespace bm
