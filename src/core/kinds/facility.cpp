/*
 * Defines the fixed tables of what can be built on each farm, how it is upgraded, and which
 * animals and trees go with it. Lookups run from a graded type through type_list to its prefix,
 * and the prefix then selects the grades or the species.
 */
#include "core/kinds/facility.h"

namespace bm {

using Catalogue = FacilityCatalogue;
using enum FacilityType;

constexpr decltype(Catalogue::base_type_list) Catalogue::base_type_list{{{
    {GRAZE_1, POULTRY_1, STABLE_1, RIVER_1},
    {NET_1, LANDSHOW_1, UNDERWATERSHOW_1, ROCKYSPOT_1},
}}};

// Rows are matched by position, so they must follow the order of FacilityPrefix. The first entry
// of a row is what FirstGrade returns.
constexpr decltype(Catalogue::type_list) Catalogue::type_list{{{
    {GRAZE_1, GRAZE_2, GRAZE_3},
    {POULTRY_1, POULTRY_2, POULTRY_3},
    {STABLE_1, STABLE_2, STABLE_3},
    {RIVER_1, RIVER_2},
    {NET_1, NET_2, NET_3},
    {LANDSHOW_1, LANDSHOW_2, LANDSHOW_3},
    {UNDERWATERSHOW_1, UNDERWATERSHOW_2, UNDERWATERSHOW_3},
    {ROCKYSPOT_1, ROCKYSPOT_2},
}}};

constexpr decltype(Catalogue::facility_animal_prefix) Catalogue::facility_animal_prefix = [] {
    using enum FarmAnimalPrefix;
    // Starts out empty, so RIVER and ROCKYSPOT, which are not assigned below, hold no species.
    KindArray<ePrefix, ShortList<FarmAnimalPrefix, 8>> species{};
    species[ePrefix::GRAZE] = {SHEEP, COW, PIG, ALPACA, GOAT};
    species[ePrefix::POULTRY] = {CHICKEN, TURKEY};
    species[ePrefix::STABLE] = {HORSE};
    species[ePrefix::NET] = {WATER_BUFFALO, BLUE_WHALE, SPERM_WHALE, SEA_OTTER,
                             SHARK,         CROCODILE,  TURTLE,      GIANT_SQUID};
    species[ePrefix::LANDSHOW] = {SEA_LION, WALRUS};
    species[ePrefix::UNDERWATERSHOW] = {DOLPHIN, KILLER_WHALE};
    return species;
}();

constexpr decltype(Catalogue::tree_prefix) Catalogue::tree_prefix{{{
    {eItem::TREE_1, eItem::TREE_2, eItem::TREE_3},
    {eItem::TREE_4, eItem::TREE_5, eItem::TREE_6},
}}};

// Uses the same farm order as tree_prefix: HONEY goes with TREE_1 to TREE_3, FRUIT with TREE_4 to
// TREE_6.
constexpr decltype(Catalogue::tree_animal_prefix) Catalogue::tree_animal_prefix = [] {
    using enum FarmAnimalType;
    return decltype(tree_animal_prefix){{{
        {HONEY_1, HONEY_2, HONEY_3, HONEY_4, HONEY_5, HONEY_6},
        {FRUIT_1, FRUIT_2, FRUIT_3},
    }}};
}();

// Searches the rows for the type: LANDSHOW_2 is found in the LANDSHOW row. A type in no row ends
// as GRAZE, so a caller that must tell NONE apart has to test for it first.
FacilityPrefix Catalogue::TypeToPrefix(eType type) {
    for (const ePrefix prefix : All<ePrefix>()) {
        if (type_list[prefix].contains(type)) return prefix;
    }
    return ePrefix::GRAZE;
}

}  // namespace bm
