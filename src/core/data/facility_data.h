#pragma once

#include "core/kinds/facility.h"
#include "core/ticks.h"

namespace bm {

/// A plot, as saved. It is changed through `Data`'s setters.
struct FacilityData {
    static constexpr int TREE_SLOT = 2;
    /// The values of `enabled`.
    static constexpr int ABSENT = -1, LOCKED = 0, OPEN = 1;

    FacilityState state = FacilityState::GRASS;
    FacilityType type = FacilityType::NONE;  ///< Stays when the facility is pulled down.
    std::array<Ticks, 3> timer{};            ///< [0] the start of a build or the last catch, [2] the honey.
    std::array<FarmAnimalType, 3> farm_animals{};
    std::array<int, 2> give_grass{};
    FacilityItem tree = FacilityItem::NONE;
    TreePlant plant = TreePlant::NOTING;
    int enabled = LOCKED;

    void Init(int id);
};

}  // namespace bm
