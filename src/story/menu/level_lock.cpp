#include "story/menu/level_lock.h"

#include "engine/scene/object.h"
#include "presentation/common/button.h"
#include "presentation/common/icons.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr int LOCK_ORDER = 10020;
constexpr Vec2 LOCK_POS{-0.11f, 0.02f};

}  // namespace

void LockButton(Object& button, int need_level) {
    Common::BindRefusal(button);
    // Below its level and without the refusing colour, a lock is a mere badge.
    Common::CreateLockIcon(button.Child("contents"), 0, need_level, {}, LOCK_ORDER, false, true)
        .object()
        .SetPosition(LOCK_POS);
}

}  // namespace bm
