/*
 * Drives the office menu and the screens opened from it. `menu_flag` names the screen in front:
 * opening a screen sets it, `BackKey` hands the key to that screen, and `CloseMenu` either drops
 * back to the menu through `Resume` or takes the menu itself down. The screens hang under the
 * office object, not under the menu's, so the album can show while the menu is inactive.
 */
#include "story/menu.h"

#include "business/store_manager.h"
#include "core/debt.h"
#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "farm/casher.h"
#include "presentation/progress.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "story/album.h"
#include "story/event.h"
#include "story/menu/granpa.h"
#include "story/office_manager.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

constexpr float MUSIC_VOLUME = 0.5f;

Object& OpenScreen(std::string_view prefab) { return Instantiate(prefab, Manager::office->object()); }

}  // namespace

void Menu::Init() {
    menu_flag = eMENU::MENU;
    object().Get<SpriteRenderer>("room").sprite = SpriteManager::GetMenuRoom(Data::farm_type);
    Button(eCATEGORY::FARM).Get<SpriteRenderer>("contents/picture").sprite =
        SpriteManager::GetMenuJourney(Data::farm_type);
    ChangeVolumeImage();
    SetButtons();
    Manager::sound->SetVolumeBgm(MUSIC_VOLUME);
    SetNewIcon();
    object().Get<Granpa>("granpa").Init();
    Manager::office->RemoveNotice();
}

void Menu::TouchCasher() {
    // A screen left from an earlier visit goes first, as the reference to it is about to be
    // replaced.
    Destroy(casher);
    casher = OpenScreen("Prefab/casher").Get<Casher>();
    casher->Init();
    menu_flag = eMENU::CASHER;
}

void Menu::TouchAlbum(FarmType album_type) {
    Destroy(album);
    album = OpenScreen("Prefab/album").Get<Album>();
    album->Init(album_type);
    object().SetActive(false);
    menu_flag = eMENU::ALBUM;
}

void Menu::TouchWorker() {
    Manager::instance->worker->Open(OpenScreen("Prefab/worker_cn"));
    menu_flag = eMENU::WORKER;
}

void Menu::TouchVolume() {
    Data& data = Manager::instance->data;
    data.SetVolume(!data.IsSoundOn());
    ChangeVolumeImage();
}

void Menu::TouchFarm() {
    Manager& manager = *Manager::instance;
    if (manager.store->sale_play) return;

    // The tweens that are about to be killed may still have rewards to hand over, and to this farm.
    Debt::SettleAll();
    KillAllTweens();
    Progress::SetElapseTime();

    if (manager.data.resort_event) {
        Event::ChangeFarm(Data::farm_type == FarmType::NORMAL ? FarmType::RESORT : FarmType::NORMAL);
    } else {
        // True skips the ending check, so that the ending does not start together with the opening
        // of the resort.
        CloseMenu(true);
        Manager::events->OpenResort();
    }
}

void Menu::BackKey() {
    switch (menu_flag) {
        case eMENU::MENU: return CloseMenu(false);
        case eMENU::CASHER: return casher->BackKey();
        case eMENU::ALBUM: return album->BackKey();
        case eMENU::WORKER: return Manager::instance->worker->BackKey();
        // `CloseMenu` sets this before it destroys the menu, so a late key does nothing.
        case eMENU::NONE: return;
    }
}

void Menu::CloseMenu(bool buy_flag) {
    if (menu_flag == eMENU::ALBUM) {
        album->Close();
        object().Child("b_consent").SetActive(false);
        Resume();
    } else if (menu_flag == eMENU::CASHER) {
        Destroy(casher);
        Resume();
    } else if (menu_flag == eMENU::MENU) {
        menu_flag = eMENU::NONE;
        Destroy(album);
        Destroy(object());
        // An ending returns before the music is restored from the half volume that `Init` set;
        // every other closing of the menu goes on to the next line.
        if (!buy_flag && ChkEnding()) return Manager::events->Ending();
        Manager::sound->SetVolumeBgm(1);
    }
}

void Menu::Resume() {
    menu_flag = eMENU::MENU;
    object().SetActive(true);
    // He stays asleep or awake as he was; only the animation and the bubble start over, without a
    // second look at the clock.
    object().Get<Granpa>("granpa").SetGranpaMotion();
    ResetButton();
    SetNewIcon();
}

}  // namespace bm
