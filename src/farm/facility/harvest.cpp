/*
 * Turns ready animals into harvests. HarvestAnimal turns down those already taken, calls the bus
 * for a horse and queues the harvester for the rest. DelGrassGauge removes the bar, and
 * NotifyHarvest starts the next round: grass count to 0 in the pen, a fresh timer in the tree.
 * CheckHarvest sets the plot's worker to the same tasks, as far as its level allows.
 */
#include "engine/app.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/progress.h"
#include "world/worker.h"

namespace bm {
namespace {

/// The harvester stands in front of the animal.
constexpr Vec2 HARVEST_OFFSET{0, -0.26f};
// The levels from which a worker harvests the pen, and the tree too.
constexpr int PEN_WORKER_LEVEL = 3, TREE_WORKER_LEVEL = 4;

}  // namespace

// Returns whether a harvest or race was started; false leaves everything as it was.
bool Facility::HarvestAnimal(FarmAnimal& animal, MainCharacter& harvester) {
    const int slot = animal.my_id;
    // The count stays full until the harvest has been shown, and a leaving animal is no longer ours.
    const bool taken = animal.state == FarmAnimalState::_GET_1 || IsRacing(slot) || animal_info.shoping[slot];
    if (taken || !animal_info.IsReady(slot)) return false;
    if (animal.prefix == FarmAnimalPrefix::HORSE) return CallRaceBus(animal, harvester);

    harvester.RegistHarvestQueue({animal.object().WorldPosition() + HARVEST_OFFSET, false, this, animal});
    return true;
}

// Fishing queues its job with a null animal, so null here means that a fish was landed.
void Facility::DelGrassGauge(Ref<FarmAnimal> animal) {
    if (animal) {
        progress.Destroy(animal->my_id);
    } else {
        LandFish();
    }
}

void Facility::NotifyHarvest(FarmAnimal& animal) {
    if (animal.my_id == AnimalInfo::TREE) {
        animal_info.SetHoneyTime(Clock::Now());
        RunHoneyTimer();
        progress.Peek(AnimalInfo::TREE, ProgressInfo::PROGRESS_START_TIME);
    } else {
        animal_info.SetGiveGrass(animal.my_id, 0);
    }
    // The stage of an animal that is not ready, the same that RestoreAnimals gives to a half-fed
    // one.
    animal.ChangeSate(FarmAnimalState::_STAY_2);
}

void Facility::RunHoneyTimer() {
    CreateGauge(AnimalInfo::TREE).Loop(animal_info.honey_time, HONEY_HARVEST_TIME, [this] {
        HoneyHarvestTime();
    });
}

void Facility::HoneyHarvestTime() {
    // Zero stands for ready honey, as it does for a newly bought tree animal.
    animal_info.SetHoneyTime(0);
    animal_info.animals[AnimalInfo::TREE]->ChangeSate(FarmAnimalState::_STAY_1);
    // Replaces the timer in the tree's slot with a full bar that shows briefly.
    CreateGauge(AnimalInfo::TREE).Once(1, ProgressInfo::PROGRESS_NOTIFY_TIME);
}

void Facility::CheckHarvest() {
    if (!worker) return;
    // Fishing itself does not check for a catch under way, so without the last condition the
    // worker would queue the same fish again.
    if (IsFishable() && HasFish() && !IsCatchUnderWay()) Fishing(*worker);
    WorkerStartHarvest();
}

void Facility::WorkerStartHarvest() {
    const int level = worker->Level();
    for (const Ref<FarmAnimal>& animal : animal_info.animals) {
        if (!animal) continue;
        // A level 3 worker harvests the pen alone, a level 4 worker the tree as well; below 3 no
        // animal is harvested. Fishing has no such limit.
        if (level >= (animal->my_id == AnimalInfo::TREE ? TREE_WORKER_LEVEL : PEN_WORKER_LEVEL)) {
            animal->AutoHarvest();
        }
    }
}

}  // namespace bm
