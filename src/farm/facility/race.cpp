/*
 * Sends horses to the races by bus. CallRaceBus marks the slot and orders the bus; on its arrival
 * HarvestHorse queues someone to fetch the horse, GoToRace walks it to the door, and RidedBus
 * reports it aboard. FinishRace clears the slot and brings the horse back. The stage in race[slot]
 * shows whether a worker still has to fetch it.
 */
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr float WALK_TIME = 1.2f, WALK_DISTANCE = 0.4f;

}  // namespace

bool Facility::CallRaceBus(FarmAnimal& horse, MainCharacter& harvester) {
    // The edit mode may be offering to release this very horse.
    if (casher) return false;
    const int slot = horse.my_id;
    // Set before the bus arrives, so that HarvestAnimal refuses further requests for this horse.
    race.at(slot) = eRace::UNDER_WAY;
    bus_info.Come(
        BusInfo::eErrand::RACE,
        [this, slot, caller = Ref(harvester)] { HarvestHorse(caller ? *caller : *main, slot); },
        [this, slot] { FinishRace(slot); });
    return true;
}

void Facility::HarvestHorse(MainCharacter& harvester, int slot) {
    FarmAnimal& horse = *animal_info.animals[slot];
    // Comparing addresses tells the farmer from a worker; only a worker's task is marked for
    // TakeOverRaces to find.
    race[slot] = &harvester == main.get() ? eRace::UNDER_WAY : eRace::AWAITS_WORKER;
    const Vec2 pos{object().WorldPosition().x + Inward() * (IsCenter() ? 0.57f : 0.4f),
                   horse.object().WorldPosition().y - 0.12f};
    harvester.RegistHarvestQueue({pos, IsRightColumn(), this, horse});
}

/// The bus waits for every horse that it was called for, so the farmer brings those that a worker left
/// behind.
void Facility::TakeOverRaces() {
    for (const int slot : AnimalInfo::PEN) {
        if (IsRacing(slot)) animal_info.animals[slot]->SetTouchEnable(false);
        // HarvestHorse sets the stage back to UNDER_WAY for the farmer, so a second pass does not
        // queue the horse twice.
        if (race[slot] == eRace::AWAITS_WORKER) HarvestHorse(*main, slot);
    }
}

void Facility::GoToRace(FarmAnimal& horse) {
    // The horse now walks by itself, so the farmer need not fetch it if the worker leaves.
    race.at(horse.my_id) = eRace::UNDER_WAY;
    progress.Destroy(horse.my_id);
    const Vec2 door = bus_info.CreateBusMovePos().end + Vec2(0, 0.05f);
    // The walk starts 0.4 to the inner side of the door and ends at it after 1.2 seconds.
    horse.RideBus(door + Vec2(Inward() * WALK_DISTANCE, 0), door, WALK_TIME, IsRightColumn(),
                  [this] { RidedBus(); });
}

void Facility::RidedBus() { bus_info.Leave(BusInfo::eErrand::RACE); }

void Facility::FinishRace(int slot) {
    race[slot] = eRace::NONE;
    animal_info.animals[slot]->ReturnBase();
}

}  // namespace bm
