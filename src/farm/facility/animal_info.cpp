/*
 * Keeps a plot's animal slots in step between the saved data, the fields and the figures in the
 * scene. The setters write to the saved data and keep what that call returns. Creating or deleting
 * an animal changes its kind and its figure together and ends the slot's bus errand, while the
 * preview is held apart and changes no slot.
 */
#include "farm/facility/animal_info.h"

#include "core/data/data.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"

namespace bm {
namespace {

using Pair = std::array<Vec2, 2>;

// By slot. In each pen the right animal stands lower than the left one, so it is drawn over it.
constexpr std::array ADD_ANIMAL_ORDER{70, 75, 60};
constexpr float ANIMAL_DEPTH = -1;

constexpr Vec2 HONEY_LPOS{0, 0.225f};
/// Whales are too long to lie side by side.
constexpr Pair WHALE_POS{{{-0.079f, 0.055f}, {0.068f, -0.092f}}};
constexpr KindArray<FacilityPrefix, Pair> ANIMAL_POS = [] {
    using enum FacilityPrefix;
    KindArray<FacilityPrefix, Pair> pos{};
    // A pen that is not listed here leaves both slots at (0, 0).
    pos[GRAZE] = {{{-0.135f, -0.088f}, {0.135f, -0.12f}}};
    pos[POULTRY] = {{{-0.205f, -0.015f}, {-0.05f, -0.11f}}};
    pos[STABLE] = {{{-0.145f, -0.21f}, {0.135f, -0.23f}}};
    pos[NET] = {{{-0.135f, -0.08f}, {0.135f, -0.095f}}};
    pos[LANDSHOW] = {{{-0.135f, -0.028f}, {0.135f, -0.06f}}};
    pos[UNDERWATERSHOW] = {{{-0.135f, -0.044f}, {0.135f, -0.076f}}};
    return pos;
}();

Vec2 PlaceOf(FarmAnimalType type, int slot, FacilityPrefix pen) {
    // Has to come first: the pairs below hold two places, and `at` would throw for the tree's
    // slot.
    if (slot == AnimalInfo::TREE) return HONEY_LPOS;
    const bool whale = type == FarmAnimalType::BLUE_WHALE_1 || type == FarmAnimalType::SPERM_WHALE_1;
    return (whale ? WHALE_POS : ANIMAL_POS[pen]).at(slot);
}

}  // namespace

int AnimalInfo::Need(FarmAnimalType type) {
    const FarmAnimalPrefix species = FarmAnimal::TypeToPrefix(type);
    const bool performs = species == FarmAnimalPrefix::HORSE || FarmAnimal::IsShowAnimal(species);
    return performs ? GIVE_GRASS_HORSE_MAX : GIVE_GRASS_MAX;
}

// A slot without a figure gets the ordinary 2, even if `types` already names a kind.
int AnimalInfo::Need(int slot) const { return animals.at(slot) ? Need(animals[slot]->type) : GIVE_GRASS_MAX; }

bool AnimalInfo::IsReady(int slot) const {
    // The tree goes by time, and `give_grass` has no element for it. A zero time also stands for a
    // tree that never had an animal, so callers have to know that one lives there.
    return slot == TREE ? honey_time == 0 : give_grass.at(slot) >= Need(slot);
}

void AnimalInfo::SetGiveGrass(int slot, int count) {
    give_grass.at(slot) = Data::Current().SetFacilityGiveGrass(f.my_id, slot, count);
}

void AnimalInfo::SetHoneyTime(Ticks time) {
    honey_time = Data::Current().SetFacilityTime(f.my_id, TREE, time);
}

FarmAnimal& AnimalInfo::MakeFigure(FarmAnimalType type, FarmAnimalState state, int slot, bool preview) {
    Object& parent = slot == TREE ? *f.tree_info.obj : f.object();
    FarmAnimal& figure = Instantiate("Prefab/farmanimal", parent).Add<FarmAnimal>();
    // The right slot of plot 5 gets 5 / 2 * 150 + 75 = 375, while a preview gets 10100 on any
    // plot.
    const int order = preview ? Facility::SELECT_ORDER : f.GetBaseOrder() + ADD_ANIMAL_ORDER.at(slot);
    figure.Open(f, type, state, {PlaceOf(type, slot, f.prefix), ANIMAL_DEPTH}, slot, order, preview);
    return figure;
}

FarmAnimal& AnimalInfo::Create(FarmAnimalType type, FarmAnimalState state, int slot) {
    // The slot must not hold a figure, as an earlier one would be replaced without being
    // destroyed. The `at` here also checks the index for the accesses below.
    types.at(slot) = Data::Current().SetFacilityFarmAnimal(f.my_id, slot, type);
    animals[slot] = MakeFigure(type, state, slot, false);
    shoping[slot] = false;
    return *animals[slot];
}

void AnimalInfo::Delete(int slot) {
    types.at(slot) = Data::Current().SetFacilityFarmAnimal(f.my_id, slot, FarmAnimalType::NONE);
    Destroy(animals[slot]);
    shoping[slot] = false;
}

void AnimalInfo::Selector(FarmAnimalType type, int slot) {
    // Leaves at most one preview per plot.
    DelSelector();
    selector =
        MakeFigure(type, slot == TREE ? FarmAnimalState::_STAY_2 : FarmAnimalState::_ALBUM_1, slot, true);
}

void AnimalInfo::DelSelector() { Destroy(selector); }

}  // namespace bm
