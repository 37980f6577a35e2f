/*
 * Binds the buttons of the office menu and sets how they look. SetButtons decides for each whether
 * it works, is locked behind a level or has no address to open, and the helpers then bind the
 * touch or grey the button out. The remaining methods refresh single details, such as the volume
 * picture and the album's badge, and have to be called again when what they show has changed.
 */
#include <algorithm>

#include "app/build_settings.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "core/web_mediator.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "presentation/touch/touch_manager.h"
#include "story/link_event.h"
#include "story/menu.h"
#include "story/menu/level_lock.h"

namespace bm {
namespace {

constexpr Color LOCKED_COLOR{0.72f, 0.7f, 0.68f, 1};

void Tint(Object& button, Color tint) {
    // Replaces the colour of each drawn part under "contents", alpha included. The button's other
    // children keep theirs.
    button.Child("contents").ForEachDescendant([tint](Object& part) {
        if (part.renderer()) part.renderer()->color = tint;
    });
}

}  // namespace

using enum MenuCategory;
using Common::BindButton;

Object& Menu::Button(eCATEGORY category) const { return object().Child("b_" + LowerName(category)); }

TouchEvent& Menu::GetCasherIcon() const { return Button(CASHER).Get<TouchEvent>(); }

void Menu::AddTutorialPrivacyPolicy(TouchManager& touch_manager) const {
    // Adds to the whitelist without clearing it, so it must come after the step's own target has
    // been set.
    touch_manager.AddSpecific(object().Get<TouchEvent>("b_policy"));
}

void Menu::SetButtons() {
    const Data& data = Manager::instance->data;
    const bool worker_open = data.level >= Price::OpenWorkerMenu();
    // On the resort farm the button works at any level. Elsewhere reaching the required level
    // exactly is enough.
    const bool farm_open = Data::farm_type == FarmType::RESORT || data.level >= Price::OpenFarmMenu();

    BindButton(Button(CASHER), this, SoundEffect::CLICK, [this] { TouchCasher(); });
    // The farm is looked up at the touch, not when the button is bound.
    BindButton(Button(ALBUM), this, SoundEffect::CLICK, [this] { TouchAlbum(Data::farm_type); });
    BindButton(Button(VOLUME), this, SoundEffect::CLICK, [this] { TouchVolume(); });
    SetLinkButton(APP, LinkEvent::CanOpen(BuildSettings::STORE_SITE_URL), LinkEvent::GoTodApps);
    SetLinkButton(TWITTER, LinkEvent::CanOpen(BuildSettings::SOCIAL_PAGE_URL), LinkEvent::GoToSns);
    SetLevelButton(WORKER, worker_open, Price::OpenWorkerMenu(), [this] { TouchWorker(); });
    SetLevelButton(FARM, farm_open, Price::OpenFarmMenu(), [this] { TouchFarm(); });
    // The badge shows from the time the farm button opens until the resort event is on record.
    Button(FARM).Child("contents/new").SetActive(farm_open && !data.resort_event);

    BindButton(object().Child("b_consent"), this, SoundEffect::CLICK, WebMediator::SetConsentForm);
    // Bound in any case, but visible just where IsEEA says so.
    object().Child("b_consent").SetActive(WebMediator::IsEEA());
    // These two are never shown.
    BindButton(object().Child("b_policy"), this, SoundEffect::CLICK, LinkEvent::GoToPrivacyPolicy);
    BindButton(object().Child("b_recommend"), this, SoundEffect::CLICK, LinkEvent::PushedRecommend);

    for (const char* way_out : {"b_close", "pixcel_black"}) {
        // Both the button and the dark area behind the menu close it with false, which lets an
        // ending that is due begin.
        BindButton(object().Child(way_out), this, SoundEffect::CANCEL, [this] { CloseMenu(false); });
    }
}

void Menu::SetLevelButton(eCATEGORY category, bool open, int need_level, Callback release) {
    // An open button gets its action and is done. A locked one drops the action, is tinted, and is
    // given the level it needs.
    if (open) return BindButton(Button(category), this, SoundEffect::CLICK, std::move(release));
    Tint(Button(category), LOCKED_COLOR);
    LockButton(Button(category), need_level);
}

void Menu::SetLinkButton(eCATEGORY category, bool has_address, Callback release) {
    if (has_address) return BindButton(Button(category), this, SoundEffect::CLICK, std::move(release));
    Tint(Button(category), Utils::Alpha(WHITE, 0.4f));
    // Still answers a touch, but with a refusal in place of a page.
    Common::BindRefusal(Button(category));
}

/// A button that was hidden in mid-squash would otherwise come back that way.
void Menu::ResetButton() {
    for (const eCATEGORY category : All<eCATEGORY>()) {
        // Speed 0 at position 0 holds the clip on its first frame, where the button has its normal
        // shape.
        Utils::Play(Button(category).Get<Animation>(), "PushIcon", 0, 0);
    }
}

void Menu::ChangeVolumeImage() {
    // The picture doesn't follow the setting by itself, so this has to run after each change of
    // the sound.
    Button(VOLUME).Get<SpriteRenderer>("contents/picture").sprite =
        SpriteManager::GetMenuVolume(Manager::instance->data.IsSoundOn());
}

void Menu::SetNewIcon() {
    // One new entry in any collection is enough for the badge, and an empty collection counts as
    // having none.
    const auto has_new = [](const CharacterData& collection) {
        return std::ranges::any_of(collection.contents, &CharacterData::Contents::new_reg);
    };
    Button(ALBUM)
        .Child("contents/new")
        .SetActive(std::ranges::any_of(Manager::instance->data.character_data, has_new));
}

}  // namespace bm
