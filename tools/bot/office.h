#pragma once

#include "core/kinds/facility.h"
#include "core/kinds/farm_animal.h"
#include "core/kinds/worker.h"

namespace bm {
class Facility;
}

// The ways through the office's menus. Each begins and ends on the farm.
namespace bm::bot {

class Player;

void OpenOffice(Player& player);

void BuyLand(Player& player, const Facility& plot);
/// Mows the plot first.
void Build(Player& player, const Facility& plot, FacilityType type);
void PlantTree(Player& player, const Facility& plot);
// These two give up if a horse of the pen is at the races.
void BuyAnimal(Player& player, const Facility& plot, int slot, FarmAnimalType kind);
void ReleaseAnimal(Player& player, const Facility& plot, int slot);

void Hire(Player& player, int slot, WorkPlace place);
void Promote(Player& player, int slot);

}  // namespace bm::bot
