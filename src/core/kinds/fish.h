#pragma once

#include "core/kinds/condition.h"
#include "core/kinds/game.h"

namespace bm {

BM_KIND(FishType, AYU_1, TROUT_1, RAINBOW_TROUT_1, SMELT_1, BUS_FISH_1, SALMON_1, CARP_1, EEL_1, ANGEL_FISH_1,
        AROWANA_1, CRAB_1, SHRIMP_1, OYSTER_1, SQUID_1, OCTOPUS_1, YELLOW_TANG_1, CONVICT_SURGEONFISH_1,
        CLAM_1, CORAL_1, CORAL_2, BLOWFISH_1, SEA_BREAM_1, PARROTFISH_1, TUNA_1, MONKFISH_1, ROCKFISH_1,
        SWORDFISH_1)

/// What is fixed about the fish. They have no figure of their own.
struct Fish {
    using eType = FishType;

    /// For every fish: its fishing spot, the LEVEL from which it bites, and its farm.
    static const KindArray<eType, ConditionList> tCONDITION;
    /// Each farm's fish, in the album's order.
    static const KindArray<FarmType, ShortList<eType, 17>> tFISH_ORDER;

    static constexpr int GetConditionLength() { return 3; }
    static std::optional<Condition> GetConditions(eType type, int index) {
        return tCONDITION[type].At(index);
    }
};

}  // namespace bm
