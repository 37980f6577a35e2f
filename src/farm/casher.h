#pragma once

#include <span>
#include <vector>

#include "core/kinds/facility.h"
#include "core/kinds/kind.h"
#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

/// What the edit mode opened last: the add kinds are menus, the others prompts about a plot.
BM_KIND(CasherType, ADD_ANIMAL, ADD_FACILITY, ADD_TREE, DEL_ANIMAL, DEL_FACILITY, DEL_TREE, RELEASE_LAND)

class ContentsScroller;
class Facility;
class Prompt;

/// The edit-and-buy mode, the only way by which facilities, trees and animals come and go. It dims the farm,
/// on which the plots show their icons. An icon leads through menus to a prompt, whose OK hands the work to
/// the plot and closes the mode and the office menu.
///
///     icons -> categories -> grades  -> prompt
///           -> trees                 -> prompt
///           -> (species) -> animals  -> prompt
///           -> prompt
class Casher final : public Component {
public:
    using eType = CasherType;

    /// The back key steps back from it. A cancelled prompt leaves it as it was, so that the icons go on
    /// as if nothing had been opened.
    eType casher_flag = eType::NONE;

    /// Opens the mode and hides the office menu.
    void Init();
    /// Cancels the prompt, steps out of a list, or leaves the mode.
    void BackKey();
    /// The tutorial holds the open list still.
    void SetEnabledContentsScroller(bool enabled);
    /// The closed cage that holds a kind, or NONE.
    static FarmAnimalLock CageOf(FarmAnimalType kind);

    // What the plots' icons ask for.
    void OpenFacility(Facility& plot);
    void AddFacility(Facility& plot, std::span<const FacilityType> kinds);
    void AddFacility(Facility& plot, std::span<const FacilityItem> trees);
    void DelFacility(Facility& plot, FacilityType type);
    void DelFacility(Facility& plot, FacilityItem tree);
    /// For an empty pasture, where the species is chosen first.
    void AddAnimal(Facility& plot);
    void AddAnimal(Facility& plot, const std::vector<FarmAnimalType>& kinds);
    void DelAnimal(Facility& plot, FarmAnimalType type);

    /// An offset that leads towards the middle of the screen: `x` as for the left column, and the y for the
    /// plots whose menus open downward and for those whose menus open upward.
    struct Place {
        float x, below, above;
    };

private:
    // casher.cpp
    /// Turns to one plot, for a menu or a prompt: no icons show until `CloseMenus`.
    void Attend(Facility& plot, eType what);
    /// For the plot that is being attended to.
    Vec2 Inward(Place place) const;
    /// A tap on it does what the back key does.
    void BindStepBack(Object& outside);
    /// A tap beside an open menu steps back from it. With only the plots' icons shown it is a finger that
    /// missed one, and changes nothing: the close button and the back key leave the mode.
    void BindMissedTap(Object& dimmer);
    void Show(Prompt& question);
    /// Asks for `price`, about an entry of the open list.
    void Offer(Object& entry, Vec2 offset, int price, Callback ok, Callback cancel);
    static void Pay(int price);
    void DelFacilityOK(auto kind);
    void DelAnimalOK();
    /// Does what the open prompt's Cancel does.
    void CancelPrompt();
    /// The Cancel of a prompt that a plot's icon opened.
    void CancelToIcons();
    void DestroyPromptObj();
    void CloseMenus();
    void OkReset();
    void BlackPrefabDestroy();

    // facility_menus.cpp
    void ChooseFacility(Object& icon, FacilityPrefix kind);
    void CancelChooseFacility();
    void TouchSmallCategory(Object& entry, FacilityType grade);
    void ChooseFacilityItem(Object& entry, FacilityItem tree);
    // For a grade or a tree.
    void OfferFacility(Object& entry, Vec2 offset, auto kind, int price);
    void AddFacilityOK(auto kind, int price);
    void AddFacilityCancel(FacilityType grade);
    void AddFacilityCancel(FacilityItem tree);

    // animal_menus.cpp
    void SetContents(Object& entry, FarmAnimalType kind, bool caged);
    void TouchUpCasherAnimal(Object& entry, FarmAnimalType kind);
    void AddAnimalOK(FarmAnimalType kind);
    void AddAnimalCancel();

    // cages.cpp
    void SetLockAnimal(Object& content, FarmAnimalLock lock, float first_x, float last_x);
    void TouchLock(Object& cage, FarmAnimalLock lock);
    void RemoveLockOK(FarmAnimalLock lock);
    void RemoveLockCancel();

    Ref<Facility> touch_facility;
    Ref<Object> casher_bg;        ///< The category menu, the tree list or the animal list.
    Ref<Object> facility_bg;      ///< The grade chooser.
    Ref<Object> animal_sub_list;  ///< The species of a pasture.
    Ref<ContentsScroller> contents_scroller;
    Ref<Prompt> prompt;
    Ref<Object> picked;   ///< The category or species whose list is open.
    Ref<Object> offered;  ///< The entry that the prompt is about.
    // What the open prompt offers, for its Cancel. No animal while it is a cage's.
    FacilityType w_type = FacilityType::NONE;
    FacilityItem w_item_type = FacilityItem::NONE;
    FarmAnimalType w_animal_type = FarmAnimalType::NONE;
};

}  // namespace bm
