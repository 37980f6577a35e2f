#pragma once

#include <vector>

#include "core/kinds/farm_animal.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/scene/component.h"

namespace bm {

class AlbumEntry;
class AlbumPopUp;
class ContentsScroller;

/// The tabs by which the normal farm's animals are split.
BM_KIND(AlbumTab, SHEEP, COW, PIG, ALPACA, GOAT, CHICKEN, HORSE, TREE)

/// One farm's four collections, each a section with a list that is dragged sideways.
class Album final : public Component {
public:
    using eTab = AlbumTab;

    void Init(FarmType farm);
    /// Closes the pop-up, or else leads back to the menu.
    void BackKey();
    /// Folds away and then destroys itself. Only the menu calls this.
    void Close();

    void OnAnimationEvent(std::string_view name, int value) override;

private:
    struct Section {
        Ref<Object> contents_bg;
        Ref<ContentsScroller> scroller;
        int state = 0;  ///< As `Data::GetAlbumDisp` gave it at the opening.
    };

    // The frame and its sections.
    void SetSections();
    std::vector<Collection> ShownKinds() const;
    Vec2 SectionPosition(int place) const;
    void SetFrameHeight(float height);
    void SetAchievement(Collection kind);
    void SetNewContens();

    // The tabs.
    void SetFarmTabs();
    static void ChangeAlbumType(FarmType farm);
    void SetBottomTabs();
    Object& BottomTab(eTab tab) const;
    void TouchBottomTab(eTab tab);
    void SetBottmTabON(eTab tab);
    static eTab GetTabFromPrefix(FarmAnimalPrefix species);

    // The lists.
    std::vector<int> ListedPositions(Collection kind) const;
    Routine SetPrefab(std::vector<Collection> kinds);
    /// `position` is in the album's order, `place` in the list as a tab has narrowed it.
    void SetContents(Collection kind, int position, int place);
    void SetListsEnabled(bool enabled);

    // The pop-up.
    bool IsInWindow(const AlbumEntry& entry);
    void TouchAlbumCharacter(AlbumEntry& entry);
    void MovieStart(AlbumEntry& entry);
    void ResetBG();

    FarmType album_mode = FarmType::NORMAL;
    eTab current_tab = eTab::NONE;  ///< NONE at the resort.
    KindArray<Collection, Section> sections;
    bool active_coroutine = false;  ///< A list is being filled, or a new section is on its way in.
    Ref<AlbumPopUp> pop_up;
};

}  // namespace bm
