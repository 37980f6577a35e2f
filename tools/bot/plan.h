#pragma once

#include <array>

#include "core/data/data.h"

// The farm that the bot would like to have.
namespace bm::bot {

FacilityType PlannedFacility(int plot);

/// By plot and slot.
using Herd = std::array<std::array<FarmAnimalType, 3>, Data::FACILITY_MAX>;

/// The animals that the first wish within reach needs. Every other place goes to a single kind, which earns
/// the more the oftener it has been harvested.
Herd PlannedHerd();

/// With its cage, if that is still shut.
bool CanBuy(FarmAnimalType kind);

}  // namespace bm::bot
