/*
 * Turns each errand on the farm into a chain of presses on named objects in the office's menus. An
 * errand opens the office or its edit mode, finds the right icon or list entry, and most end in a
 * prompt that Confirm answers. Names of entries are worked out from an item's position in the
 * game's own lists, so those lists must run in the order in which the menus number their entries.
 * A helper that returns false has already gone back to the farm, and its caller just stops.
 */
#include "bot/office.h"

#include <algorithm>

#include <fmt/format.h>

#include "bot/farm_view.h"
#include "bot/player.h"
#include "engine/scene/area.h"
#include "farm/casher.h"
#include "presentation/icon.h"

namespace bm::bot {
namespace {

// Counts from 0, and gives the list's length for an item that is not in it. Callers add 1 where
// the menu numbers its entries from 1.
std::ptrdiff_t PlaceIn(const auto& list, auto item) { return std::ranges::find(list, item) - list.begin(); }

void OpenEditMode(Player& player) {
    OpenOffice(player);
    player.Press("**/b_casher");
}

/// Takes the offer on the prompt. A price may have risen on the way there (a harvest raises the price of its
/// kind), and then the prompt's OK is switched off: the player turns back to the farm. False if so.
bool Confirm(Player& player) {
    constexpr std::string_view OK = "**/icon_ok";
    player.Await("a prompt", [&] { return !FindAll(OK).empty(); });
    // The wait above throws if no prompt comes, so there is at least one match here. A button
    // without a collider does not count as switched off and is pressed.
    const Collider* ok = FindAll(OK).front()->collider();
    if (ok && !ok->enabled) {
        player.BackToFarm();
        return false;
    }
    player.Press(OK);
    return true;
}

void PressIcon(Player& player, const Facility& plot, ConditionCategory category) {
    const Facility::IconIfo* icon = plot.GetIconInfo(category);
    if (!icon) throw std::runtime_error(fmt::format("plot {} has no {} icon", plot.my_id, Name(category)));
    player.Press(icon->icon->object());
}

/// Opens the edit mode at a slot's icon. False, and back on the farm, if it has none just now.
bool EditSlot(Player& player, const Facility& plot, int slot) {
    constexpr float HALF_PEN = 0.3f;
    OpenEditMode(player);
    // The tree keeps its icon under its own object, so it is not looked for among those of the
    // pen.
    if (slot == AnimalInfo::TREE) {
        player.Press(plot.tree_info.obj->Find("icon(Clone)"));
        return true;
    }
    // All icons of the plot have the same name, so those over the pen are told by position: one at
    // x 0.2, y 0.1 stays, while one at x 0.5 or below y 0 is dropped.
    std::vector<Ref<Object>> over_pen = FindAll(plot.object().Path() + "/icon(Clone)");
    std::erase_if(over_pen, [](Ref<Object> icon) {
        return icon->position.y < 0 || std::abs(icon->position.x) > HALF_PEN;
    });
    // The slot is used as an index into these icons. If one were missing, the index could point at
    // another slot's animal, so the full number is required.
    if (over_pen.size() != AnimalInfo::PEN.size()) {
        player.BackToFarm();
        return false;
    }
    player.Press(over_pen[slot]);
    return true;
}

/// Drags the list of animals until an entry is well within its window.
void ScrollTo(Player& player, const std::string& path) {
    constexpr int MOST_DRAGS = 12;
    constexpr float LONGEST_DRAG = 0.6f, MARGIN = 0.02f;
    const Ref<Object> entry = FindAll(path).at(0);
    // The list lies two levels above its entries, and two of its children mark the edges of the
    // window.
    Object& list = *entry->parent()->parent();
    const float left = list.Child("obj_left_max").WorldPosition().x;
    const float right = list.Child("obj_right_max").WorldPosition().x;
    // The position is read afresh after each drag, as a drag is cut to 0.6 and may not be enough.
    // With edges at -1 and 1 and the entry at 1.5, the way to the middle is -1.5, so the finger
    // moves 0.6 to the left. If the list follows it, the entry is then at 0.9 and the loop ends.
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Vec2 at = entry->WorldPosition();
        if (at.x >= left && at.x <= right + MARGIN) return;
        const Vec2 middle{(left + right) / 2, at.y};
        player.Drag(middle, middle + Vec2{std::clamp(middle.x - at.x, -LONGEST_DRAG, LONGEST_DRAG), 0});
        player.Wait(1);
    }
    throw std::runtime_error(path + " cannot be dragged into view");
}

// Slots count from 0 but the menu from 1: slot 0 presses worker1.
void ChooseWorker(Player& player, int slot) {
    OpenOffice(player);
    player.Press("**/b_worker");
    player.Press(fmt::format("**/worker{}", slot + 1));
}

}  // namespace

void OpenOffice(Player& player) { player.Press("**/home_*"); }

void BuyLand(Player& player, const Facility& plot) {
    OpenEditMode(player);
    player.Press(plot.object().Path() + "/lock_icon*");
    Confirm(player);
}

void Build(Player& player, const Facility& plot, FacilityType type) {
    // The test itself does the mowing: each time it is asked, it touches all the grass there is
    // and then looks at the plot. Tufts that appear during the wait are thus mown too.
    const auto mown = [&] {
        player.TouchAll(plot.object().Path() + "/**/grass*");
        return plot.State() == FacilityState::EMPTY;
    };
    player.Await("a mown plot", mown, 30);
    OpenEditMode(player);
    // A tuft may have grown back on the way.
    if (plot.State() != FacilityState::EMPTY) return player.BackToFarm();
    PressIcon(player, plot, ConditionCategory::FACILITY);
    const auto& kinds = Facility::base_type_list[Data::farm_type];
    // Two menus follow each other. The first lists kinds by their first grade and counts from 1,
    // the second lists the grades of that kind and counts from 0. The second grade of the first
    // kind is icon1, then touch_1.
    player.Press(fmt::format("**/content/icon{}", PlaceIn(kinds, Facility::FirstGrade(type)) + 1));
    player.Press(
        fmt::format("**/touch_{}", PlaceIn(Facility::type_list[Facility::TypeToPrefix(type)], type)));
    Confirm(player);
}

void PlantTree(Player& player, const Facility& plot) {
    OpenEditMode(player);
    PressIcon(player, plot, ConditionCategory::FACILITYITEM);
    player.Press("**/content/tree_0");
    Confirm(player);
}

void BuyAnimal(Player& player, const Facility& plot, int slot, FarmAnimalType kind) {
    if (!EditSlot(player, plot, slot)) return;
    // An entry is named by its place in the list on the screen. If the pen first asks for a
    // species, the list after that holds only that species, so the place must be counted in the
    // shorter list.
    std::vector<FarmAnimalType> listed = plot.GetAnimalList();
    if (!FindAll("**/cash_add_sub_animal").empty()) {
        const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(kind);
        player.Press(fmt::format("**/cash_add_sub_animal/icon_{}",
                                 PlaceIn(Facility::facility_animal_prefix[plot.prefix], species)));
        listed = Facility::CreateSelectAnimalList(species);
    }
    const std::string entry = fmt::format("**/content/character_{}", PlaceIn(listed, kind));
    ScrollTo(player, entry);
    // A shut cage has to be bought first, with a prompt of its own. If that is refused, the errand
    // ends there. Otherwise the entry is brought into view again before it is pressed.
    if (const FarmAnimalLock cage = Casher::CageOf(kind); cage != FarmAnimalLock::NONE) {
        player.Press(fmt::format("**/casher_lock_{}/**", Index(cage)));
        if (!Confirm(player)) return;
        ScrollTo(player, entry);
    }
    player.Press(entry);
    Confirm(player);
}

void ReleaseAnimal(Player& player, const Facility& plot, int slot) {
    // If the icon is missing, EditSlot has already closed the office, and there is no prompt to
    // answer.
    if (EditSlot(player, plot, slot)) Confirm(player);
}

void Hire(Player& player, int slot, WorkPlace place) {
    ChooseWorker(player, slot);
    if (!Confirm(player)) return;
    player.Wait(2);
    // Relies on the order of WorkPlace: those before HOTEL are buttons numbered by index, such as
    // graze2 for index 2, and the rest go by their lower-case name.
    player.Press("**/facility_bg/" +
                 (place < WorkPlace::HOTEL ? fmt::format("graze{}", Index(place)) : LowerName(place)));
    player.Press("**/assign_button");
    player.BackToFarm();
}

void Promote(Player& player, int slot) {
    ChooseWorker(player, slot);
    player.Press("**/worker_select*/button");
    player.Press("**/ok_button");
    // Closes whatever screens are still open, and presses nothing if the farm is already in view.
    player.BackToFarm();
}

}  // namespace bm::bot
