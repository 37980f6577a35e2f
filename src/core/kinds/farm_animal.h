#pragma once

#include "core/kinds/condition.h"
#include "core/kinds/game.h"
#include "core/kinds/sounds.h"

namespace bm {

/// A species and a grade. The later grades of the normal farm come after the resort's kinds.
BM_KIND(FarmAnimalType, SHEEP_1, COW_1, CHICKEN_1, HORSE_1, PIG_1, ALPACA_1, GOAT_1, TURKEY_1, COW_2,
        CHICKEN_2, PIG_2, HORSE_2, HORSE_3, SHEEP_2, ALPACA_2, CHICKEN_3, HONEY_1, HONEY_2, WATER_BUFFALO_1,
        WATER_BUFFALO_2, BLUE_WHALE_1, SPERM_WHALE_1, SEA_OTTER_1, SHARK_1, CROCODILE_1, TURTLE_1,
        GIANT_SQUID_1, DOLPHIN_1, DOLPHIN_2, DOLPHIN_3, SEA_LION_1, WALRUS_1, FRUIT_1, FRUIT_2, FRUIT_3,
        KILLER_WHALE_1, SHEEP_3, SHEEP_4, SHEEP_5, SHEEP_6, SHEEP_7, SHEEP_8, CHICKEN_4, CHICKEN_5, CHICKEN_6,
        CHICKEN_7, CHICKEN_8, PIG_3, PIG_4, PIG_5, PIG_6, PIG_7, PIG_8, COW_3, COW_4, COW_5, COW_6, COW_7,
        COW_8, HORSE_4, HORSE_5, HORSE_6, ALPACA_3, ALPACA_4, ALPACA_5, ALPACA_6, ALPACA_7, ALPACA_8, GOAT_2,
        GOAT_3, GOAT_4, GOAT_5, GOAT_6, GOAT_7, GOAT_8, HONEY_3, HONEY_4, HONEY_5, HONEY_6)

/// The species. HONEY and FRUIT live in trees.
BM_KIND(FarmAnimalPrefix, SHEEP, COW, CHICKEN, HORSE, PIG, ALPACA, GOAT, TURKEY, HONEY, WATER_BUFFALO,
        BLUE_WHALE, SPERM_WHALE, SEA_OTTER, SHARK, CROCODILE, TURTLE, GIANT_SQUID, DOLPHIN, SEA_LION, WALRUS,
        KILLER_WHALE, FRUIT)

/// The cages of the edit mode, behind which the higher grades wait.
BM_KIND(FarmAnimalLock, SHEEP_0, SHEEP_1, SHEEP_2, CHICKEN_0, CHICKEN_1, CHICKEN_2, PIG_0, PIG_1, PIG_2,
        COW_0, COW_1, COW_2, HORSE_0, HORSE_1, ALPACA_0, ALPACA_1, ALPACA_2, GOAT_0, GOAT_1, GOAT_2, HONEY_0,
        HONEY_1)

// In lower case, these two are parts of clip names.
BM_KIND(FarmAnimalState, _ALBUM_1, _STAY_1, _STAY_2, _GET_1, _FULL_1, _WALK_1, _GET_2)
BM_KIND(FarmAnimalDirection, _DOWN, _SIDE)

/// What is fixed about the farm animals. `FarmAnimal` inherits it.
struct FarmAnimalCatalogue {
    using eType = FarmAnimalType;
    using ePrefix = FarmAnimalPrefix;
    using eLock = FarmAnimalLock;
    using eState = FarmAnimalState;
    using eDirection = FarmAnimalDirection;

    static constexpr int NORMAL_FARM_MAX = 61;
    static constexpr int RESORT_FARM_MAX = 18;
    static constexpr int GET_HARVEST_ORDER = 1999;

    /// For every kind: CASHER, which nothing tests, then the LEVEL that opens it.
    static const KindArray<eType, ConditionList> tCONDITION;
    /// Each farm's kinds, in the album's order.
    static const KindArray<FarmType, ShortList<eType, NORMAL_FARM_MAX>> tFARMANIMAL_ORDER;
    static const KindArray<ePrefix, SoundEffect> PrefixToSound;
    /// Each species' kinds, from grade 1 up.
    static const KindArray<ePrefix, ShortList<eType, 8>> tGRADES;

    /// NONE gives SHEEP.
    static ePrefix TypeToPrefix(eType type);
    /// The species that race or put on a show. They eat more and earn more.
    static constexpr bool IsPerformer(ePrefix species) {
        using enum FarmAnimalPrefix;
        return ShortList<ePrefix, 5>{HORSE, DOLPHIN, SEA_LION, WALRUS, KILLER_WHALE}.contains(species);
    }
    static constexpr int GetConditionLength() { return 2; }
    static std::optional<Condition> GetConditions(eType type, int index) {
        return tCONDITION[type].At(index);
    }
};

}  // namespace bm
