/*
 * Holds the constant tables of the fish: the conditions of each kind, and the album order of each
 * farm. Both are computed at compile time, and a new fish needs an entry in both.
 */
#include "core/kinds/fish.h"

#include "core/kinds/needs.h"

namespace bm {

using namespace needs;

// Needs keeps the order of its arguments, so index 0 is the spot, 1 the level and 2 the farm, the
// three that GetConditionLength promises. TUNA_1 gets RIVER_1, level 60 and NORMAL. Table files a
// row by its kind, so the order of the rows is free.
constexpr KindArray<FishType, ConditionList> Fish::tCONDITION = Table<FishType>({
    {FishType::AYU_1, Needs(RIVER_1, Level{6}, NORMAL)},
    {FishType::TROUT_1, Needs(RIVER_1, Level{8}, NORMAL)},
    {FishType::RAINBOW_TROUT_1, Needs(RIVER_1, Level{10}, NORMAL)},
    {FishType::SMELT_1, Needs(RIVER_1, Level{12}, NORMAL)},
    {FishType::BUS_FISH_1, Needs(RIVER_1, Level{15}, NORMAL)},
    {FishType::SALMON_1, Needs(RIVER_1, Level{20}, NORMAL)},
    {FishType::CARP_1, Needs(RIVER_1, Level{25}, NORMAL)},
    {FishType::EEL_1, Needs(RIVER_1, Level{30}, NORMAL)},
    {FishType::ANGEL_FISH_1, Needs(RIVER_1, Level{35}, NORMAL)},
    {FishType::AROWANA_1, Needs(RIVER_1, Level{40}, NORMAL)},
    {FishType::CRAB_1, Needs(ROCKYSPOT_1, Level{1}, RESORT)},
    {FishType::SHRIMP_1, Needs(ROCKYSPOT_1, Level{2}, RESORT)},
    {FishType::OYSTER_1, Needs(ROCKYSPOT_1, Level{5}, RESORT)},
    {FishType::SQUID_1, Needs(ROCKYSPOT_1, Level{10}, RESORT)},
    {FishType::OCTOPUS_1, Needs(ROCKYSPOT_1, Level{15}, RESORT)},
    {FishType::YELLOW_TANG_1, Needs(ROCKYSPOT_1, Level{20}, RESORT)},
    {FishType::CONVICT_SURGEONFISH_1, Needs(ROCKYSPOT_1, Level{25}, RESORT)},
    {FishType::CLAM_1, Needs(ROCKYSPOT_1, Level{30}, RESORT)},
    {FishType::CORAL_1, Needs(ROCKYSPOT_1, Level{35}, RESORT)},
    {FishType::CORAL_2, Needs(ROCKYSPOT_1, Level{40}, RESORT)},
    {FishType::BLOWFISH_1, Needs(RIVER_1, Level{45}, NORMAL)},
    {FishType::SEA_BREAM_1, Needs(RIVER_1, Level{50}, NORMAL)},
    {FishType::PARROTFISH_1, Needs(RIVER_1, Level{55}, NORMAL)},
    {FishType::TUNA_1, Needs(RIVER_1, Level{60}, NORMAL)},
    {FishType::MONKFISH_1, Needs(RIVER_1, Level{70}, NORMAL)},
    {FishType::ROCKFISH_1, Needs(RIVER_1, Level{80}, NORMAL)},
    {FishType::SWORDFISH_1, Needs(RIVER_1, Level{90}, NORMAL)},
});

// Opening FishType inside the lambda keeps its NONE and MAX apart from those that needs brings in.
constexpr decltype(Fish::tFISH_ORDER) Fish::tFISH_ORDER = [] {
    using enum FishType;
    // The first list is NORMAL and fills the ShortList's capacity of 17; an eighteenth fish there
    // needs a larger one in the header.
    return decltype(tFISH_ORDER){{{
        {AYU_1, TROUT_1, RAINBOW_TROUT_1, SMELT_1, BUS_FISH_1, SALMON_1, CARP_1, EEL_1, ANGEL_FISH_1,
         AROWANA_1, BLOWFISH_1, SEA_BREAM_1, PARROTFISH_1, TUNA_1, MONKFISH_1, ROCKFISH_1, SWORDFISH_1},
        {CRAB_1, SHRIMP_1, OYSTER_1, SQUID_1, OCTOPUS_1, YELLOW_TANG_1, CONVICT_SURGEONFISH_1, CLAM_1,
         CORAL_1, CORAL_2},
    }}};
}();

}  // namespace bm
