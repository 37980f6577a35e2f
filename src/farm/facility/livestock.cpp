/*
 * Stocks a plot with animals: restores the saved ones, lists what can be bought, and runs purchase
 * and release. select_index names the slot being edited; FixAnimal and FixDelAnimal copy it, mark
 * the slot in shoping and send for the bus. When the bus arrives, BuyAnimal or BuyOutAnimal
 * settles the deal, and coins change hands only then.
 */
#include <algorithm>

#include "core/data/data.h"
#include "core/price.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "world/worker.h"

namespace bm {
namespace {

using Kinds = std::vector<FarmAnimalType>;
using Species = FarmAnimalPrefix;

void AppendGrades(Kinds& kinds, Species species) {
    const auto& grades = FarmAnimal::tGRADES[species];
    kinds.insert(kinds.end(), grades.begin(), grades.end());
}

// Moves the kinds the player's level already opens to the front and keeps the order within both
// groups. At level 5, kinds opening at 1, 9 and 4 become 1, 4, 9.
void PutOpenKindsFirst(Kinds::iterator begin, Kinds::iterator end) {
    std::stable_partition(begin, end, [](FarmAnimalType kind) {
        return Data::Current().level >= Price::OpenFarmAnimalLevel(kind);
    });
}

}  // namespace

void Facility::RestoreAnimals() {
    const FacilityData& saved = Saved();
    // The counts and the honey time go in first, because IsReady is asked about the tree further
    // down.
    animal_info.give_grass = saved.give_grass;
    animal_info.honey_time = saved.timer[AnimalInfo::TREE];
    for (const int slot : AnimalInfo::PEN) {
        const FarmAnimalType kind = saved.farm_animals[slot];
        if (kind == FarmAnimalType::NONE) continue;
        // With a need of 4, a saved count of 4 brings the animal back ready and 3 brings it back
        // still hungry.
        const bool ready = saved.give_grass[slot] >= AnimalInfo::Need(kind);
        animal_info.Create(kind, ready ? FarmAnimalState::_STAY_1 : FarmAnimalState::_STAY_2, slot);
    }

    const FarmAnimalType in_tree = saved.farm_animals[AnimalInfo::TREE];
    if (in_tree == FarmAnimalType::NONE || !tree_info.obj) return;
    // Created as not ready; HoneyHarvestTime moves it on at once if the honey is due.
    animal_info.Create(in_tree, FarmAnimalState::_STAY_2, AnimalInfo::TREE);
    if (animal_info.IsReady(AnimalInfo::TREE)) {
        HoneyHarvestTime();
    } else {
        RunHoneyTimer();
    }
}

int Facility::AnimalCount() const {
    return IsThereAnimals(AnimalInfo::LEFT) + IsThereAnimals(AnimalInfo::RIGHT);
}

// The first occupied slot answers for the whole pen. That suffices because the other slot was
// limited to its companions, and Companions gives chicken and turkey whichever of them is found.
Species Facility::PenSpecies() const {
    for (const int slot : AnimalInfo::PEN) {
        if (Animal(slot) != FarmAnimalType::NONE) return FarmAnimal::TypeToPrefix(Animal(slot));
    }
    return Species::NONE;
}

// The species asked about comes first, so its grades lead the purchase list.
ShortList<Species, 8> Facility::Companions(Species species) {
    if (species == Species::CHICKEN) return {species, Species::TURKEY};
    if (species == Species::TURKEY) return {species, Species::CHICKEN};
    return {species};
}

// Relies on select_index being set for the current tap. An empty pen lists all that its prefix
// allows, an occupied one just what suits the neighbour.
Kinds Facility::GetAnimalList() const {
    if (select_index == AnimalInfo::TREE) {
        const auto& kinds = tree_animal_prefix[Data::farm_type];
        return {kinds.begin(), kinds.end()};
    }
    return PenSpecies() == Species::NONE ? CreateAnimalList(prefix) : CreateSelectAnimalList(PenSpecies());
}

Kinds Facility::CreateAnimalList(ePrefix prefix) {
    // The turkey comes after every chicken, open or not.
    if (prefix == ePrefix::POULTRY) return CreateSelectAnimalList(Species::CHICKEN);
    Kinds kinds;
    for (const Species species : facility_animal_prefix[prefix]) AppendGrades(kinds, species);
    // Sorted across all species together, so an open kind of a later species passes a locked one
    // of an earlier species.
    PutOpenKindsFirst(kinds.begin(), kinds.end());
    return kinds;
}

Kinds Facility::CreateSelectAnimalList(Species animal_prefix) {
    Kinds kinds;
    for (const Species species : Companions(animal_prefix)) {
        AppendGrades(kinds, species);
        // Sorts only the grades just appended. With three grades to a species, the second round
        // touches entries 3 to 5, so a companion never moves ahead of the first species.
        PutOpenKindsFirst(kinds.end() - FarmAnimal::tGRADES[species].size(), kinds.end());
    }
    return kinds;
}

void Facility::SelectAnimal(FarmAnimalType animal_type) { animal_info.Selector(animal_type, select_index); }

void Facility::CancelAnimal() { animal_info.DelSelector(); }

// Nothing is saved or paid until the bus arrives, so an errand that a quit cuts short never happened.
void Facility::FixAnimal(FarmAnimalType animal_type) {
    animal_info.DelSelector();
    // Copied, because select_index may point to another slot by the time the bus arrives; the
    // callback must keep to this one.
    const int slot = select_index;
    animal_info.shoping.at(slot) = true;
    animal_info.types[slot] = animal_type;
    bus_info.Come(BusInfo::eErrand::DELIVERY, [=, this] { BuyAnimal(animal_type, slot); });
}

void Facility::BuyAnimal(FarmAnimalType animal_type, int slot) {
    bus_info.Leave(BusInfo::eErrand::DELIVERY);
    // A new animal arrives ready for harvest, which is why its count is set to the full need
    // below, or its honey time to zero.
    const FarmAnimal& animal = animal_info.Create(animal_type, FarmAnimalState::_STAY_1, slot);
    CreateEffectTrash(animal.object().WorldPosition(), SoundEffect::APPEAR);
    Effect::PayExp(Price::ExpAddAnimal(animal_type), 3, object().WorldPosition());
    if (slot == AnimalInfo::TREE) {
        animal_info.SetHoneyTime(0);
    } else {
        animal_info.SetGiveGrass(slot, animal_info.Need(slot));
    }
    CreateGauge(slot).Once(1, ProgressInfo::PROGRESS_NOTIFY_TIME);

    Data& data = Data::Current();
    // Registers a kind on its first purchase only.
    if (!data.GetReg(animal_type)) data.SetReg(animal_type);
    data.SetCoinCount(data.coin - Price::OpenFarmAnimalPrice(animal_type));
}

void Facility::FixDelAnimal() {
    const int slot = select_index;
    FarmAnimal& animal = *animal_info.animals.at(slot);
    // The farmer and the worker both drop their queued harvest of this animal, so that neither
    // sets out for one that is leaving.
    main->DelHarvestQueue(animal);
    if (worker) worker->DelHarvestQueue(animal);
    progress.Destroy(slot);
    animal_info.shoping[slot] = true;
    // The slot's type is emptied now, while the animal itself stays on the plot until the bus
    // picks it up.
    animal_info.types[slot] = FarmAnimalType::NONE;
    animal.SetTouchEnable(false);
    bus_info.Come(BusInfo::eErrand::PICK_UP, [this, slot] { BuyOutAnimal(slot); });
}

void Facility::BuyOutAnimal(int slot) {
    bus_info.Leave(BusInfo::eErrand::PICK_UP);
    const FarmAnimal& animal = *animal_info.animals.at(slot);
    CreateEffectTrash(animal.object().WorldPosition());
    // The price is taken from the animal, as the slot's type is already NONE; Delete must
    // therefore wait until after the payment.
    Effect::PayCoins(Price::OpenAnimalReleasePrice(animal.type), 3, animal.object().WorldPosition());
    animal_info.Delete(slot);
}

}  // namespace bm
