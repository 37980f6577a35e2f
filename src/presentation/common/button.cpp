/*
 * Attaches a sound and a clip to the press of an object, and for BindButton a callback to its
 * release. BindRefusal attaches nothing to the release.
 */
#include "presentation/common/button.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm::Common {
namespace {

void AnswerPress(Object& button, std::string_view clip, SoundEffect sound) {
    // The animation is looked up once, at binding. The clip is held as a view, so its text must
    // outlive the handler, as the literals passed below do.
    button.Get<TouchEvent>().ClickDown.Add(button, [animation = button.TryGet<Animation>(), clip, sound] {
        if (sound != SoundEffect::NONE) Manager::sound->PlaySe(sound);
        if (animation) Utils::Play(*animation, clip);
    });
}

}  // namespace

void BindButton(Object& button, Owner owner, SoundEffect sound, Callback release) {
    AnswerPress(button, "PushIcon", sound);
    button.Get<TouchEvent>().ClickUp.Add(owner, std::move(release));
}

void BindRefusal(Object& button) { AnswerPress(button, "PushIconDeny", SoundEffect::BEEP); }

}  // namespace bm::Common
