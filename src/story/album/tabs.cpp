/*
 * Drives the album's two rows of tabs: one switches between farms, the other picks which group of
 * animals the list shows and is hidden on the resort. A farm tab hands over to the menu. A bottom
 * tab rebuilds the list in place: it empties the scroller and starts the `SetPrefab` routine, and
 * `current_tab` and `active_coroutine` decide whether a tap counts.
 */
#include <fmt/format.h>

#include "core/manager.h"
#include "core/price.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/contents_scroller.h"
#include "story/album.h"
#include "story/menu.h"
#include "story/menu/level_lock.h"
#include "story/office_manager.h"

namespace bm {
namespace {

constexpr float LIST_START_X = -0.082f;
constexpr float SELECTED_ICON_Y = 0.117f;
constexpr float ICON_Y = 0.082f;
constexpr Color LOCKED_COLOR{0.5f, 0.5f, 0.5f, 1};

// The resort can be locked only while the player is on the normal farm. A level equal to
// `Price::OpenFarmMenu()` is enough, since the test is strict.
bool IsLocked(FarmType farm) {
    return farm == FarmType::RESORT && Data::farm_type == FarmType::NORMAL &&
           Manager::instance->data.level < Price::OpenFarmMenu();
}

}  // namespace

void Album::SetFarmTabs() {
    for (const FarmType farm : All<FarmType>()) {
        Object& tab = object().Child(fmt::format("objects/tab_{}", Index(farm)));
        tab.Get<SpriteRenderer>("contents/bg").sprite = SpriteManager::GetAlbumTabBg(farm == album_mode);
        if (farm == album_mode) continue;
        // Bound before the lock is checked, so a locked tab has its handler too, and
        // `ChangeAlbumType` answers it with a beep.
        Common::BindButton(tab, this, SoundEffect::NONE, [farm] { ChangeAlbumType(farm); });
        if (!IsLocked(farm)) continue;
        for (const char* picture : {"contents/album", "contents/item"})
            tab.Get<SpriteRenderer>(picture).color = LOCKED_COLOR;
        LockButton(tab, Price::OpenFarmMenu());
    }
}

void Album::ChangeAlbumType(FarmType farm) {
    if (IsLocked(farm)) return Manager::sound->PlaySe(SoundEffect::BEEP);
    Manager::office->menu->TouchAlbum(farm);
}

Object& Album::BottomTab(eTab tab) const {
    return sections[Collection::FARMANIMAL].contents_bg->Child(fmt::format("tabs/tab_{}", Index(tab)));
}

void Album::SetBottomTabs() {
    if (album_mode == FarmType::RESORT)
        return sections[Collection::FARMANIMAL].contents_bg->Child("tabs").SetActive(false);

    for (const eTab tab : All<eTab>()) {
        Common::BindButton(BottomTab(tab).Child("bg"), this, SoundEffect::NONE,
                           [this, tab] { TouchBottomTab(tab); });
    }
    // One newly registered animal is enough to mark its tab, and chickens and turkeys mark the
    // same one. Kinds without a tab are skipped.
    for (const FarmAnimalType type : All<FarmAnimalType>()) {
        const eTab tab = GetTabFromPrefix(FarmAnimalCatalogue::TypeToPrefix(type));
        if (tab != eTab::NONE && Manager::instance->data.Character(type).new_reg)
            BottomTab(tab).Child("item").SetActive(true);
    }
    SetBottmTabON(eTab::SHEEP);
}

void Album::TouchBottomTab(eTab tab) {
    Manager::sound->ClickSound();
    // The click is heard even when the tap is ignored. A tap during a running routine is dropped,
    // not queued.
    if (active_coroutine || tab == current_tab) return;
    ResetBG();
    SetBottmTabON(tab);

    ContentsScroller& list = *sections[Collection::FARMANIMAL].scroller;
    // Scrolling stops before the list is put back at its start, or leftover motion could carry the
    // new entries away from it.
    list.StopScroll();
    list.SetTouchEventEnabled(false);
    for (const Ref<Object>& entry : list.object().Children()) Destroy(entry);
    list.object().position.x = LIST_START_X;
    StartRoutine(this, SetPrefab({Collection::FARMANIMAL}));
}

void Album::SetBottmTabON(eTab tab) {
    current_tab = tab;
    // Goes over every tab, so the one left behind returns to its plain picture and lower icon.
    for (const eTab each : All<eTab>()) {
        BottomTab(each).Get<SpriteRenderer>("bg").sprite = SpriteManager::GetAlbumBottomTabBg(each == tab);
        BottomTab(each).Child("icon").position.y = each == tab ? SELECTED_ICON_Y : ICON_Y;
    }
}

AlbumTab Album::GetTabFromPrefix(FarmAnimalPrefix species) {
    using enum FarmAnimalPrefix;
    switch (species) {
        case SHEEP: return eTab::SHEEP;
        case COW: return eTab::COW;
        case PIG: return eTab::PIG;
        case ALPACA: return eTab::ALPACA;
        case GOAT: return eTab::GOAT;
        case CHICKEN:
        case TURKEY: return eTab::CHICKEN;
        case HORSE: return eTab::HORSE;
        case HONEY: return eTab::TREE;
        default: return eTab::NONE;
    }
}

}  // namespace bm
