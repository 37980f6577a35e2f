#pragma once

#include "core/kinds/game.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {

class Album;
class Casher;
class TouchEvent;
class TouchManager;

/// The buttons of the office menu. Each is the child "b_" + its name in lower case.
BM_KIND(MenuCategory, CASHER, ALBUM, VOLUME, APP, TWITTER, WORKER, FARM)

/// The office menu, open as `Manager::office->menu`. Its screens are made under the office object and hide
/// the menu's object while they are open.
class Menu final : public Component {
public:
    enum class eMENU { NONE, MENU, CASHER, ALBUM, WORKER };
    using eCATEGORY = MenuCategory;

    eMENU menu_flag = eMENU::NONE;  ///< Which screen is on top.
    Ref<Casher> casher;
    Ref<Album> album;

    void Init();
    /// Closes the screen on top: the album or the edit mode, which lead back to the menu, or the menu itself.
    /// Closing the menu starts the ending if it is due, unless `buy_flag`.
    void CloseMenu(bool buy_flag);
    /// One step back, in whichever screen is on top.
    void BackKey();
    /// Shows the menu again and puts it on top, for a screen that has closed itself.
    void Resume();

    /// Opens the album of either farm, in place of any that is open.
    void TouchAlbum(FarmType album_type);

    // For the tutorial's whitelist.
    TouchEvent& GetCasherIcon() const;
    void AddTutorialPrivacyPolicy(TouchManager& touch_manager) const;

    static bool ChkEnding();
    static bool ChkReview();
    static void SetReviewPopUp();

private:
    Object& Button(eCATEGORY category) const;
    void SetButtons();
    void SetLevelButton(eCATEGORY category, bool open, int need_level, Callback release);
    void SetLinkButton(eCATEGORY category, bool has_address, Callback release);
    void SetNewIcon();
    void ResetButton();
    void ChangeVolumeImage();

    void TouchCasher();
    void TouchWorker();
    void TouchVolume();
    void TouchFarm();
};

}  // namespace bm
