/*
 * Puts tappable bubbles over a plot while the shop's edit mode is on. Shoping stores the Casher
 * and pauses the grass, then SetIcons chooses the bubbles from the plot's state. A tap hands the
 * plot to the Casher; where a slot or planting spot is concerned, it is first noted in
 * select_index for the later steps to read. icon_list and lock_icon hold what is on show, and both
 * are cleared before a rebuild. FinishShoping removes the bubbles, resumes the grass and resets
 * casher, which the race code reads to tell whether editing is on.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "farm/casher.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/common/icons.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

using Pictures = std::vector<const Sprite*>;

constexpr int HINT_ORDER = 10010, LOCK_ORDER = 10020;
constexpr float ICON_DEPTH = -12;
constexpr Vec2 ICON_FACILITY_LPOS{0, -0.17f};
constexpr std::array<Vec2, 2> ICON_FARMANIMAL_LPOS{{{-0.14f, 0.04f}, {0.14f, 0.04f}}};
constexpr std::array<Vec2, 2> ICON_POULTRY_LPOS{{{-0.23f, 0.152f}, {-0.028f, 0.055f}}};
constexpr float ICON_TREE_LPOS_X = 0.42f, ICON_TREE_LPOS_Y = 0.17f;
// These two are local to the tree.
constexpr Vec2 ICON_HONEY_LPOS{0, 0.22f};
constexpr Vec2 ICON_DELTREE_LPOS{0, 0.026f};

/// The bottom row has no room for trees.
constexpr int TREE_PLOTS = 8;

// The values are offsets into the sale pictures, which lie in pairs, one pair to a farm. On the
// farm with index 1, RELEASE picks 0 + 2 * 1 = 2 and REMOVAL picks 3, so swapping the two names
// swaps the pictures.
enum Sale { RELEASE, REMOVAL };

/// Each farm's pictures name its own coin.
Pictures GetSaleIconList(Sale sale) {
    return {SpriteManager::GetSaleIcon(sale + 2 * Index(Data::farm_type))};
}

Pictures GetItemIconList() { return {SpriteManager::GetItemIcon(FacilityItem::TREE_1)}; }

void ClickIcon() { Manager::sound->ClickSound(); }

Pictures GetFacilityIconList() {
    Pictures pictures;
    for (const FacilityType kind : Facility::base_type_list[Data::farm_type]) {
        pictures.push_back(SpriteManager::GetFacilityIcon(kind));
    }
    return pictures;
}

Pictures GetTreeAnimalIconList() {
    // Entries 0 to 2 are read without a check, so a farm's list must hold at least three kinds.
    const auto& kinds = Facility::tree_animal_prefix[Data::farm_type];
    return {SpriteManager::GetAnimalIcon(kinds[0]), SpriteManager::GetAnimalIcon(kinds[1]),
            SpriteManager::GetAnimalIcon(kinds[2])};
}

}  // namespace

// Without a neighbour the pen offers every species of its prefix; with one, just those that may
// share a pen with it. A chicken in one slot thus leaves chicken and turkey for the other. The
// first grade's picture stands for the whole species.
Pictures Facility::GetAnimalIconList(ePrefix prefix, FarmAnimalPrefix neighbour) {
    Pictures pictures;
    for (const auto species :
         neighbour == FarmAnimalPrefix::NONE ? facility_animal_prefix[prefix] : Companions(neighbour)) {
        pictures.push_back(SpriteManager::GetAnimalIcon(FarmAnimal::tGRADES[species][0]));
    }
    return pictures;
}

void Facility::Shoping(Casher& mode) {
    // Must be set before the bubbles exist, since their tap callbacks dereference it.
    casher = mode;
    PausePlant();
    SetIcons();
}

// Takes the bubbles down but leaves casher set and the grass paused, so RestartShoping can simply
// put them back.
void Facility::PauseShoping() {
    for (const IconIfo& entry : icon_list) Destroy(entry.icon);
    icon_list.clear();
    Destroy(lock_icon);
}

void Facility::RestartShoping() { SetIcons(); }

void Facility::FinishShoping() {
    PauseShoping();
    RestartPlant();
    casher = nullptr;
}

// Gives the earliest created bubble of the category, or null if there is none. The pointer leads
// into icon_list, so it is good only until the bubbles are next cleared or added to.
const Facility::IconIfo* Facility::GetIconInfo(ConditionCategory category) const {
    const auto found = std::ranges::find(icon_list, category, &IconIfo::category);
    return found == icon_list.end() ? nullptr : &*found;
}

// Starts from a clean slate, so it can be called again after any change. A locked plot with
// nothing built gets the lock and nothing else, as the tree bubbles need an enabled plot. States
// without a branch here, such as CONSTRUCT, can still get tree bubbles.
void Facility::SetIcons() {
    PauseShoping();
    const bool unbuilt = state == eState::GRASS || state == eState::EMPTY;
    if (unbuilt && !IsEnabled()) {
        CreateLockIcon();
    } else if (state == eState::GRASS) {
        CreateGrassCutIcon();
    } else if (state == eState::EMPTY) {
        CreateIcon(GetFacilityIconList(), object(), ICON_FACILITY_LPOS, ConditionCategory::FACILITY,
                   [this] { AddFacility(); });
    } else if (state == eState::ACTIVE) {
        SetFacilityIcons();
    }
    if (Data::Current().tree_plant && IsEnabled()) SetTreeIcons();
}

void Facility::SetFacilityIcons() {
    // Removing the building is offered only once both pen slots are vacant; the tree's slot does
    // not count.
    if (animal_info.IsVacant(AnimalInfo::LEFT) && animal_info.IsVacant(AnimalInfo::RIGHT)) {
        CreateIcon(GetSaleIconList(REMOVAL), object(), ICON_FACILITY_LPOS, ConditionCategory::CASHER,
                   [this] { DelFacility(); });
    }
    // A fishing spot has no animals to offer, so the removal bubble is the most it gets.
    if (IsFishingSpot(prefix)) return;
    const auto& positions = prefix == ePrefix::POULTRY ? ICON_POULTRY_LPOS : ICON_FARMANIMAL_LPOS;
    for (const int slot : AnimalInfo::PEN) {
        SetSlotIcon(slot, GetAnimalIconList(prefix, PenSpecies()), object(), positions[slot]);
    }
}

// A standing tree offers its animal slot, and its own removal only while that slot is vacant.
// Without a tree, the planting spots are offered instead.
void Facility::SetTreeIcons() {
    if (tree_info.obj) {
        SetSlotIcon(AnimalInfo::TREE, GetTreeAnimalIconList(), *tree_info.obj, ICON_HONEY_LPOS);
        if (!animal_info.IsVacant(AnimalInfo::TREE)) return;
        CreateIcon(GetSaleIconList(REMOVAL), *tree_info.obj, ICON_DELTREE_LPOS, ConditionCategory::CASHER,
                   [this] { DelItemFacility(); });
    } else if (my_id < TREE_PLOTS) {
        // Spot 0 sits at y = 0.17 * (1 - 0) = 0.17 and spot 1 at 0.17 * (1 - 1) = 0. The number is
        // later cast to TreePlant, so the loop order has to follow that enum.
        for (int spot = 0; spot < COUNT<TreePlant>; ++spot) {
            CreateIcon(GetItemIconList(), object(),
                       {Inward() * ICON_TREE_LPOS_X, ICON_TREE_LPOS_Y * (1 - spot)},
                       ConditionCategory::FACILITYITEM, [this, spot] { AddItemFacility(spot); });
        }
    }
}

void Facility::SetSlotIcon(int slot, Pictures offer, Object& parent, Vec2 pos) {
    // A slot waiting for a delivery or pick-up, or whose horse is at the races, gets no bubble.
    // Otherwise a second order could be placed on a slot that a bus errand is still working on.
    if (animal_info.shoping[slot] || IsRacing(slot)) return;
    if (IsThereAnimals(slot)) {
        CreateIcon(GetSaleIconList(RELEASE), parent, pos, ConditionCategory::CASHER,
                   [this, slot] { DelAnimal(slot); });
    } else {
        CreateIcon(std::move(offer), parent, pos, ConditionCategory::FARMANIMAL,
                   [this, slot] { AddAnimal(slot); });
    }
}

// Builds one bubble; the category settles its looks as well as its meaning. Sales go without the
// plus sign, animal offers open with their own placement, and planting spots shrink together with
// their touch area.
void Facility::CreateIcon(Pictures pictures, Object& parent, Vec2 pos, ConditionCategory category,
                          Callback tapped) {
    Object& bubble = Instantiate("Prefab/icon", parent);
    bubble.position = {pos, ICON_DEPTH};
    Icon& icon = bubble.Get<Icon>();
    icon.Open(std::move(pictures),
              category == ConditionCategory::FARMANIMAL ? Icon::ePos::CENTER : Icon::ePos::UP);
    bubble.Child("contents/plus").SetActive(category != ConditionCategory::CASHER);
    TouchEvent& touch = bubble.Get<TouchEvent>();
    if (category == ConditionCategory::FACILITYITEM) {
        // The planting spots lie closer together than full-sized bubbles could.
        bubble.scale = {0.75f, 0.75f};
        touch.ChangeColliderPos(0, 0.14f, 0.29f, 0.23f);
    }
    touch.ClickDown.Add(this, ClickIcon);
    touch.ClickUp.Add(this, std::move(tapped));
    // PauseShoping destroys bubbles through this list, so one left out of it would stay on the
    // plot.
    icon_list.push_back({icon, touch, category});
}

// The lock goes into lock_icon, not icon_list, so GetIconInfo does not find it. The grass hint
// uses the same field, which works because SetIcons creates one or the other.
void Facility::CreateLockIcon() {
    TouchEvent& lock = Common::CreateLockIcon(
        object(), Data::Current().level, Price::OpenFacilityUnlockLevel(my_id),
        [this] { casher->OpenFacility(*this); }, LOCK_ORDER, true, true);
    lock_icon = lock.object();
    lock_icon->position.y -= 0.1f;
}

// Tells the player that the grass has to be cut before anything can be built. A press plays the
// animation and the release beeps; the Casher is not involved.
void Facility::CreateGrassCutIcon() {
    const int farm = Index(Data::farm_type);
    lock_icon = Instantiate(fmt::format("Prefab/farm_{}/grass_cut_icon", farm), object());
    Utils::SetOrderInLayer(*lock_icon, GetBaseOrder() + HINT_ORDER);
    lock_icon->Get<SpriteRenderer>("contents/bg/boy").sprite =
        SpriteManager::GetCasherNG(Index(Data::Current().main_type) + 2 * farm);
    TouchEvent& touch = lock_icon->Get<TouchEvent>();
    touch.ClickDown.Add(this, [this] { lock_icon->Get<Animation>().Play(); });
    touch.ClickUp.Add(this, [] { Manager::sound->PlaySe(Sound::eSe::BEEP); });
}

void Facility::AddFacility() { casher->AddFacility(*this, base_type_list[Data::farm_type]); }

void Facility::DelFacility() { casher->DelFacility(*this, type); }

void Facility::DelItemFacility() { casher->DelFacility(*this, tree_info.type); }

void Facility::AddItemFacility(int spot) {
    // Here select_index holds a planting spot, not an animal slot; the tree's preview and planting
    // read it back.
    select_index = spot;
    casher->AddFacility(*this, tree_prefix[Data::farm_type]);
}

void Facility::AddAnimal(int slot) {
    // Has to come before GetAnimalList, which reads select_index to choose between tree and pen
    // animals.
    select_index = slot;
    // An empty grazing pen could take several species, so the Casher is called without a ready
    // list. Once a neighbour has settled the species, or for other pens and the tree, the list is
    // made here.
    if (slot != AnimalInfo::TREE && prefix == ePrefix::GRAZE && PenSpecies() == FarmAnimalPrefix::NONE) {
        casher->AddAnimal(*this);
    } else {
        casher->AddAnimal(*this, GetAnimalList());
    }
}

void Facility::DelAnimal(int slot) {
    // FixDelAnimal takes the slot from here once the sale is confirmed.
    select_index = slot;
    casher->DelAnimal(*this, Animal(slot));
}

}  // namespace bm
