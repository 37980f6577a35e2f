/*
 * Runs the review pop-up as a small state machine over two buttons. A yes to START leads to GOOD,
 * and a second yes closes the pop-up and opens the store page. A no leads to BAD, where the one
 * button left only closes it.
 */
#include "core/review_manager.h"

#include <fmt/format.h>

#include "app/build_settings.h"
#include "core/manager.h"
#include "presentation/common/button.h"
#include "presentation/sound.h"
#include "story/link_event.h"

namespace bm {

void ReviewManager::Init() {
    // An open pop-up goes first: once `review_popup` points to this one, nothing here could reach
    // the old one.
    DeleteReviewPopUp();
    review_popup = object();
    Common::BindButton(object().Child("bg/button_bg1"), this, SoundEffect::NONE, [this] { TouchOk(); });
    Common::BindButton(object().Child("bg/button_bg2"), this, SoundEffect::NONE, [this] { TouchCancel(); });
    ChangeMessage(eType::START);
}

void ReviewManager::DeleteReviewPopUp() { Destroy(review_popup); }

// Keeps the state and the picture in step: of the message images only the one with the state's
// index stays active.
void ReviewManager::ChangeMessage(eType type) {
    review_state = type;
    for (const eType message : All<eType>()) {
        object().Child(fmt::format("bg/text_image{}", Index(message))).SetActive(message == type);
    }
}

void ReviewManager::TouchOk() {
    Manager::sound->ClickSound();
    if (review_state == eType::START) return ChangeMessage(eType::GOOD);
    DeleteReviewPopUp();
    if (review_state == eType::GOOD) Review::RequestReview();
}

void ReviewManager::TouchCancel() {
    Manager::sound->ClickSound();
    ChangeMessage(eType::BAD);
    // BAD asks nothing, so the second button goes and the first moves to the middle, at a height
    // that depends on the language.
    object().Child("bg/button_bg2").SetActive(false);
    const bool japanese = Manager::instance->data.lang == Language::JP;
    object().Child("bg/button_bg1").SetPosition({0, japanese ? -0.235f : -0.272f});
}

void Review::RequestReview() {
    LinkEvent::Open(fmt::format("{}{}", BuildSettings::ANDROID_DETAILS_URL, BuildSettings::ANDROID_ID));
}

}  // namespace bm
