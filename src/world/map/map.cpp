/*
 * Sets up the farm's ground and drives the walkers in lockstep. `Update` feeds frame time to the
 * turn monitor and to the egg, and when the monitor runs out, `NextTurn` hands a step to those who
 * wait, provided that nobody in the list is still stepping. `Init` depends on its order: the
 * squares must exist before the farmer is placed on one, and the farmer must be listed before the
 * first turn.
 */
#include "world/map.h"

#include <algorithm>

#include "core/manager.h"
#include "farm/facility.h"
#include "presentation/effect.h"
#include "world/main_character.h"

namespace bm {

void Map::Init() {
    InitSquares();
    MainCharacter& farmer = *Manager::instance->main;
    SetRandom(farmer, Index(Data::Current().main_type), eType::FIELD, -1);
    AddTurnCharactor(farmer);
    InitFacility();
    egg.Init();
    NextTurn();
}

void Map::InitFacility() {
    for (int id = 0; id < FACILITY_MAX; ++id) {
        Facility& plot = object().Get<Facility>("facility" + std::to_string(id));
        // Plots are added in id order, 0 to 10, so an id is also the index into the list.
        facility_list.push_back(plot);
        plot.Init(id, *Manager::instance->main);
    }
}

void Map::Update(float frame_time) {
    CharacterMonitor(frame_time);
    EggMonitor(frame_time);
}

bool Map::IsThereAnimal() const {
    return std::ranges::any_of(facility_list, [](Ref<Facility> plot) { return plot->AnimalCount() > 0; });
}

void Map::UpdateFacilityFlower() {
    for (const Ref<Facility>& plot : facility_list) {
        if (Data::farm_type == FarmType::RESORT && plot->my_id == Facility::CENTER_ID) continue;
        plot->flower->FlowerLevelup(Data::Current().level);
    }
}

void Map::AddTurnCharactor(Character& character) {
    if (std::ranges::count(character_list, Ref(character)) == 0) character_list.push_back(character);
}

void Map::RemoveTurnCharactor(Character& character) { std::erase(character_list, Ref(character)); }

void Map::CharacterMonitor(float frame_time) {
    if (char_monitor.TimeOut(frame_time)) NextTurn();
}

void Map::NextTurn() {
    // Restarted before the check below, so a turn held up by one slow walker is tried again after
    // another interval.
    char_monitor.Start();
    // Clears destroyed characters first, as the code below dereferences each entry.
    std::erase(character_list, nullptr);
    const auto is_stepping = [](const Ref<Character>& walker) {
        return walker->move == Character::eMove::ACTIVE;
    };
    if (std::ranges::any_of(character_list, is_stepping)) return;
    // By position, since one who starts to leave drops out of the list; the next then waits a cycle.
    for (std::size_t i = 0; i < character_list.size(); ++i) {
        if (character_list[i]->move == Character::eMove::WAIT) character_list[i]->NextTurn();
    }
}

}  // namespace bm
