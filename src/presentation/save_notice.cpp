/*
 * Compares the store's failure text with the last known state each frame: a change either way
 * shows a note with a sound, while a lasting failure only repeats the note in silence.
 */
#include "presentation/save_notice.h"

#include "core/manager.h"
#include "core/text_data.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "platform/host.h"
#include "platform/preferences.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"

namespace bm {

void SaveNotice::Update(float frame_time) {
    since_shown_ += frame_time;
    const bool failing = !App::Host().preferences().failure().empty();
    if (failing != failing_) {
        failing_ = failing;
        Show(failing);
        if (Manager::sound) Manager::sound->PlaySe(failing ? SoundEffect::BEEP : SoundEffect::GOOD);
    } else if (failing && since_shown_ >= REMIND_SECONDS) {
        Show(true);
    }
}

void SaveNotice::Show(bool failing) {
    // Earlier notes go first, so that they do not pile up on each other.
    for (const Ref<Object>& shown : object().Children()) Destroy(shown);
    Object& notice =
        Instantiate(failing ? "Prefab/save_failing_notice" : "Prefab/save_works_notice", object());
    CustomText& title = notice.Get<CustomText>("contents/title");
    title.SetText(TextData::Get(failing ? TextData::SAVE_FAILING : TextData::SAVE_WORKS_AGAIN));
    title.font = Common::GetFontID();
    // Restarts the wait, so the next reminder comes 60 seconds after this note, whichever branch
    // showed it.
    since_shown_ = 0;
}

}  // namespace bm
