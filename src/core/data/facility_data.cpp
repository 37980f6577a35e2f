/*
 * Loads the plots of the loaded farm and carries out the setters that change them. Loading goes
 * from the ground to the tree to the animals, because each step judges its saved values by what
 * the steps before it accepted. The setters store a value in the plot and under its key without
 * those checks, so a combination that the load does not allow is lost at the next load.
 */
#include "core/data/facility_data.h"

#include "core/data/data.h"
#include "core/data/saved.h"

namespace bm {
namespace {

using Catalogue = FacilityCatalogue;

/// Well above any animal's need: grass that was already on its way still counts.
constexpr int MOST_FEEDINGS = 9;

bool IsOfThisFarm(FacilityType type) {
    return Catalogue::base_type_list[Data::farm_type].contains(Catalogue::FirstGrade(type));
}

bool Houses(FacilityType type, FarmAnimalType animal) {
    return Catalogue::facility_animal_prefix[Catalogue::TypeToPrefix(type)].contains(
        FarmAnimalCatalogue::TypeToPrefix(animal));
}

void LoadGround(FacilityData& plot, int id) {
    const int at_first = Data::facility_init_enabled(id);
    const bool exists = at_first != FacilityData::ABSENT;
    // The predicate refuses -1, but `saved::Int` accepts its fallback unasked. Plot 10 at the
    // resort therefore loads as ABSENT, and a stored 1 there is refused and becomes -1.
    plot.enabled = saved::Int(key::FACILITY_ENABLE(id), at_first, [&](int value) {
        return exists && (value == FacilityData::LOCKED || value == FacilityData::OPEN);
    });
    plot.type = saved::OneOf(key::FACILITY_TYPE(id), FacilityType::NONE, IsOfThisFarm);
    plot.state = saved::OneOf(
        key::FACILITY_STATE(id), exists ? FacilityState::GRASS : FacilityState::NONE,
        [&](FacilityState state) {
            // Relies on the order of the states: from CONSTRUCT on, a state needs a type, which is
            // why the type is read first.
            return exists && (state < FacilityState::CONSTRUCT || plot.type != FacilityType::NONE);
        });
}

/// A tree needs a spot, and a spot needs a tree.
void LoadTree(FacilityData& plot, int id) {
    // Tree and spot depend on each other, so the spot is only looked at here and is settled after
    // the tree. If the tree is refused, the second read turns the spot into NOTING.
    const bool has_spot = saved::OneOf(key::FACILITY_TREE_PLANT(id), TreePlant::NOTING) != TreePlant::NOTING;
    plot.tree = saved::OneOf(key::FACILITY_TREE(id), FacilityItem::NONE, [&](FacilityItem tree) {
        return has_spot && plot.state != FacilityState::NONE &&
               Catalogue::tree_prefix[Data::farm_type].contains(tree);
    });
    plot.plant = saved::OneOf(key::FACILITY_TREE_PLANT(id), TreePlant::NOTING,
                              [&](TreePlant) { return plot.tree != FacilityItem::NONE; });
}

// Slots 0 and 1 belong to the facility and need it ACTIVE; slot 2 goes with the tree, whether or
// not a facility is active.
void LoadAnimals(FacilityData& plot, int id) {
    for (int slot = 0; slot < FacilityData::TREE_SLOT; ++slot) {
        plot.farm_animals[slot] = saved::OneOf(
            key::FACILITY_FARM_ANIMAL(slot, id), FarmAnimalType::NONE, [&](FarmAnimalType animal) {
                return plot.state == FacilityState::ACTIVE && Houses(plot.type, animal);
            });
        plot.give_grass[slot] = saved::Int(key::FACILITY_GIVE_GRASS(slot, id), 0, 0, MOST_FEEDINGS);
    }
    plot.farm_animals[FacilityData::TREE_SLOT] =
        saved::OneOf(key::FACILITY_FARM_ANIMAL(FacilityData::TREE_SLOT, id), FarmAnimalType::NONE,
                     [&](FarmAnimalType animal) {
                         return plot.tree != FacilityItem::NONE &&
                                Catalogue::tree_animal_prefix[Data::farm_type].contains(animal);
                     });
}

}  // namespace

void FacilityData::Init(int id) {
    LoadGround(*this, id);
    LoadTree(*this, id);
    LoadAnimals(*this, id);
    for (int clock = 0; clock < std::ssize(timer); ++clock)
        timer[clock] = saved::Stamp(key::FACILITY_TIME(clock, id));
}

int Data::facility_init_enabled(int id) {
    // Reads `farm_type`, so the farm must be set before the plots load. Plot 10 exists on the
    // normal farm only.
    if (id <= 1) return FacilityData::OPEN;
    return id == FACILITY_MAX - 1 && farm_type == FarmType::RESORT ? FacilityData::ABSENT
                                                                   : FacilityData::LOCKED;
}

FacilityState Data::SetFacilitySate(int id, FacilityState state) {
    return saved::Set(facility_data.at(id).state, key::FACILITY_STATE(id), state);
}

FacilityType Data::SetFacilityType(int id, FacilityType type) {
    return saved::Set(facility_data.at(id).type, key::FACILITY_TYPE(id), type);
}

// The key takes the clock before the plot, the reverse of the parameters: on the normal farm,
// clock 2 of plot 3 is FACILITY_TIME23.
Ticks Data::SetFacilityTime(int id, int timer_index, Ticks time) {
    return saved::Set(facility_data.at(id).timer.at(timer_index), key::FACILITY_TIME(timer_index, id), time);
}

FarmAnimalType Data::SetFacilityFarmAnimal(int id, int animal_index, FarmAnimalType animal) {
    return saved::Set(facility_data.at(id).farm_animals.at(animal_index),
                      key::FACILITY_FARM_ANIMAL(animal_index, id), animal);
}

// There are two of these slots against three for animals, so index 2 throws. A count above
// MOST_FEEDINGS is refused at the next load.
int Data::SetFacilityGiveGrass(int id, int index, int give_grass) {
    return saved::Set(facility_data.at(id).give_grass.at(index), key::FACILITY_GIVE_GRASS(index, id),
                      give_grass);
}

FacilityItem Data::SetFacilityTree(int id, FacilityItem tree) {
    return saved::Set(facility_data.at(id).tree, key::FACILITY_TREE(id), tree);
}

TreePlant Data::SetFacilityTreePlant(int id, TreePlant plant) {
    return saved::Set(facility_data.at(id).plant, key::FACILITY_TREE_PLANT(id), plant);
}

void Data::EnableFacility(int id) {
    saved::Set(facility_data.at(id).enabled, key::FACILITY_ENABLE(id), FacilityData::OPEN);
}

}  // namespace bm
