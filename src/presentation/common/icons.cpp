/*
 * Makes the lock and construct icons and gives each the press response that fits its state. An
 * icon that can be used floats and squashes, and one that cannot shakes or takes no touch. A
 * construct icon starts out refusing and is switched over by ResetPushIcon when its build is done.
 */
#include "presentation/common/icons.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/figure/anim_event.h"

namespace bm::Common {
namespace {

constexpr Color TOO_LOW{1, 0, 0, 1};

void PlayOnPress(TouchEvent& touch, std::string_view clip) {
    // The lambda keeps only a view of the clip's name, so the text must outlive the icon; string
    // literals do.
    touch.ClickDown.Add(touch, [&touch, clip] { Utils::Play(touch.object().Get<Animation>(), clip); });
}

/// It floats, squashes when it is pressed, and floats again.
void Invite(TouchEvent& touch) {
    const Callback hover = [&anim = touch.object().Get<Animation>()] {
        Utils::Play(anim, "PushIconFloating");
    };
    hover();
    touch.object().Get<AnimEvent>().SetFinishCallback(hover);
    PlayOnPress(touch, "PushIcon");
}

}  // namespace

TouchEvent& CreateLockIcon(Object& parent, int level, int need_level, Callback call, int order_in_layer,
                           bool chg_ignore_color, bool bold) {
    Object& icon = Instantiate(bold ? "Prefab/lock_icon" : "Prefab/lock_icon_mini", parent);
    TouchEvent& touch = icon.Get<TouchEvent>();
    CustomText& text = icon.Get<CustomText>("contents/text");
    text.SetNumber(need_level);

    // Reaching the level is enough: with need_level 5, level 5 may tap and level 4 may not.
    if (level >= need_level) {
        Invite(touch);
        touch.ClickUp.Add(touch, [call] {
            Manager::sound->ClickSound();
            call();
        });
    } else if (chg_ignore_color) {
        PlayOnPress(touch, "PushIconDeny");
        touch.ClickDown.Add(touch, [] { Manager::sound->PlaySe(Sound::eSe::BEEP); });
        text.color = TOO_LOW;
    } else {
        touch.SetEnabled(false);
    }
    Utils::SetOrderInLayer(icon, order_in_layer);
    return touch;
}

TouchEvent& CreateConstructIcon(Object& parent, Callback call) {
    TouchEvent& touch = Instantiate("Prefab/construct_icon", parent).Get<TouchEvent>();
    PlayOnPress(touch, "PushIconDeny");
    touch.ClickUp.Add(touch, std::move(call));
    return touch;
}

void ResetPushIcon(TouchEvent& touch) {
    // Without this the refusing clip would still start on a press, next to the new one. ClickUp is
    // left alone, so a tap still runs the call given at creation.
    touch.ClickDown.Clear();
    Invite(touch);
    touch.object().Child("contents/working").SetActive(false);
    touch.object().Child("contents/done").SetActive(true);
}

}  // namespace bm::Common
