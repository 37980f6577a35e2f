#pragma once

#include "core/kinds/farm_animal.h"
#include "core/kinds/game.h"
#include "core/kinds/short_list.h"

namespace bm {

/// A plot's life. NONE is a plot that the farm lacks; EMPTY is never saved.
BM_KIND(FacilityState, GRASS, EMPTY, CONSTRUCT, FIX, ACTIVE)

/// What can be built, with its grade: eleven kinds for the normal farm, then eleven for the resort.
BM_KIND(FacilityType, GRAZE_1, POULTRY_1, STABLE_1, RIVER_1, GRAZE_2, POULTRY_2, STABLE_2, RIVER_2, GRAZE_3,
        POULTRY_3, STABLE_3, NET_1, LANDSHOW_1, UNDERWATERSHOW_1, ROCKYSPOT_1, NET_2, NET_3, LANDSHOW_2,
        UNDERWATERSHOW_2, ROCKYSPOT_2, LANDSHOW_3, UNDERWATERSHOW_3)

/// A kind without its grade.
BM_KIND(FacilityPrefix, GRAZE, POULTRY, STABLE, RIVER, NET, LANDSHOW, UNDERWATERSHOW, ROCKYSPOT)

BM_KIND(FacilityItem, TREE_1, TREE_2, TREE_3, TREE_4, TREE_5, TREE_6)
BM_KIND(FacilityLock, GRAZE_0, GRAZE_1, POULTRY_0, POULTRY_1, STABLE_0, STABLE_1, RIVER_0, RIVER_1)
BM_KIND(FacilityLockItem, TREE_0, TREE_1)

/// Where on its plot a tree stands.
BM_KIND_WITH_NONE(TreePlant, NOTING, TOP, CENTER, BOTTOM)

/// What may stand on a plot, and live in it. `Facility` inherits it.
struct FacilityCatalogue {
    using eState = FacilityState;
    using eType = FacilityType;
    using ePrefix = FacilityPrefix;
    using eItem = FacilityItem;
    using eLock = FacilityLock;
    using eLockItem = FacilityLockItem;

    static constexpr int NORMAL_FACILITY_MAX = 11;
    static constexpr int RESORT_FACILITY_MAX = 11;

    /// The kinds offered for an empty plot.
    static const KindArray<FarmType, ShortList<eType, 4>> base_type_list;
    /// Each kind's grades, from 1 up.
    static const KindArray<ePrefix, ShortList<eType, 3>> type_list;
    /// The species that a kind holds; none for a fishing spot.
    static const KindArray<ePrefix, ShortList<FarmAnimalPrefix, 8>> facility_animal_prefix;
    static const KindArray<FarmType, ShortList<eItem, 3>> tree_prefix;
    static const KindArray<FarmType, ShortList<FarmAnimalType, 6>> tree_animal_prefix;

    /// NONE gives GRAZE.
    static ePrefix TypeToPrefix(eType type);
    /// GRAZE_3 gives GRAZE_1.
    static eType FirstGrade(eType type) { return type_list[TypeToPrefix(type)][0]; }
    static constexpr bool IsFishingSpot(ePrefix prefix) {
        return prefix == ePrefix::RIVER || prefix == ePrefix::ROCKYSPOT;
    }
};

}  // namespace bm
