#include "story/menu/level_lock.h"

#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/common/button.h"
#include "presentation/common/icons.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr Color GREY{0.72f, 0.7f, 0.68f, 1};
constexpr int LOCK_ORDER = 10020;
constexpr Vec2 LOCK_POS{-0.11f, 0.02f};

}  // namespace

void DisableButton(Object& button, Color tint) {
    button.Child("contents").ForEachDescendant([tint](Object& part) {
        if (part.renderer()) part.renderer()->color = tint;
    });
    Common::BindRefusal(button);
}

void LockButton(Object& button, int need_level) {
    DisableButton(button, GREY);
    // Below its level and without the refusing colour, a lock is a mere badge.
    Common::CreateLockIcon(button.Child("contents"), 0, need_level, {}, LOCK_ORDER, false, true).object().SetPosition(LOCK_POS);
}

}  // namespace bm
