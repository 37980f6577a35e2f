/*
 * Builds the constant tables of the wild visitors: what each kind asks for, which category it
 * belongs to, its place in a farm's album and how many clips it has. The clip counts are worked
 * out from the category lists, and TypeToCategory searches those same lists at run time. A new
 * kind therefore needs a row of conditions, a place in one category list and a place in one farm's
 * order.
 */
#include "core/kinds/wild_animal.h"

#include "core/kinds/needs.h"

namespace bm {
namespace {

using Wild = WildAnimalType;
using Catalogue = WildAnimalCatalogue;

// A function of its own keeps the names from needs, among them the NONE and MAX of FarmAnimalType,
// apart from the WildAnimalType names opened further down.
constexpr KindArray<Wild, ConditionList> Conditions() {
    using namespace needs;
    // Level and farm close each row, after the animals and facilities. GetConditionLength returns
    // 12, which the longest row, PANDA_1, just reaches: four single animals, COW_8 twice, four
    // facilities, the level and the farm. A longer row needs a higher number there, or a caller
    // that loops up to it would miss the last entries.
    return Table<Wild>({
        {Wild::WOLF_1, Needs(Level{2}, NORMAL)},
        {Wild::WOODPECKER_1, Needs(TREE_1, Level{3}, NORMAL)},
        {Wild::KINGFISHER_1, Needs(TREE_1, RIVER_1, Level{8}, NORMAL)},
        {Wild::RABBIT_1, Needs(SHEEP_1, Level{4}, NORMAL)},
        {Wild::RABBIT_2, Needs(PIG_1, Level{10}, NORMAL)},
        {Wild::FOX_1, Needs(HONEY_1, HONEY_2, HORSE_2, RIVER_1, Level{15}, NORMAL)},
        {Wild::RACCOON_1, Needs(TURKEY_1, SHEEP_1, SHEEP_2, ALPACA_1, Level{20}, NORMAL)},
        {Wild::DEER_1, Needs(ALPACA_1, COW_1, RIVER_1, Level{15}, NORMAL)},
        {Wild::SQUIRRE_1, Needs(TREE_1, Level{7}, NORMAL)},
        {Wild::CHICK_1, Needs(CHICKEN_1, Level{12}, NORMAL)},
        {Wild::DUCK_1, Needs(GOAT_1, RIVER_1, Level{15}, NORMAL)},
        {Wild::SWAN_1, Needs(RIVER_1, Level{6}, NORMAL)},
        {Wild::RABBIT_3, Needs(PIG_2, GOAT_1, Level{15}, NORMAL)},
        {Wild::KANGAROO_1, Needs(Level{2}, RESORT)},
        {Wild::WOMBAT_1, Needs(DOLPHIN_1, Level{5}, RESORT)},
        {Wild::WOMBAT_2, Needs(SEA_OTTER_1, SHARK_1, KILLER_WHALE_1, Level{20}, RESORT)},
        {Wild::KOALA_1, Needs(BLUE_WHALE_1, Level{6}, RESORT)},
        {Wild::KOALA_2, Needs(DOLPHIN_1, DOLPHIN_2, DOLPHIN_3, Level{24}, RESORT)},
        {Wild::SLOTH_1, Needs(SEA_LION_1, Level{8}, RESORT)},
        {Wild::SLOTH_2, Needs(TURTLE_1, WATER_BUFFALO_2, GIANT_SQUID_1, Level{28}, RESORT)},
        {Wild::PLATYPUS_1, Needs(BLUE_WHALE_1, SPERM_WHALE_1, Level{20}, RESORT)},
        {Wild::OWL_1, Needs(CROCODILE_1, WATER_BUFFALO_2, TREE_4, Level{18}, RESORT)},
        {Wild::SEAGULL_1, Needs(TREE_4, Level{2}, RESORT)},
        {Wild::MONKEY_1, Needs(FRUIT_2, TURTLE_1, TREE_4, Level{8}, RESORT)},
        {Wild::FLAMINGO_1, Needs(SEA_LION_1, DOLPHIN_1, ROCKYSPOT_1, Level{10}, RESORT)},
        {Wild::PELICAN_1, Needs(WATER_BUFFALO_1, WATER_BUFFALO_2, ROCKYSPOT_1, Level{20}, RESORT)},
        {Wild::DOG_1, Needs(SHEEP_3, ALPACA_1, TURKEY_1, TREE_1, Level{32}, NORMAL)},
        {Wild::CAT_1, Needs(Times{3, PIG_3}, TREE_1, Level{34}, NORMAL)},
        {Wild::WOLF_2, Needs(SHEEP_4, CHICKEN_4, HORSE_4, POULTRY_1, STABLE_1, Level{36}, NORMAL)},
        {Wild::RED_PANDA_1, Needs(COW_1, COW_2, COW_3, TURKEY_1, GRAZE_1, TREE_1, Level{36}, NORMAL)},
        {Wild::DOG_2, Needs(GOAT_2, HORSE_2, ALPACA_2, ALPACA_3, TREE_1, Level{38}, NORMAL)},
        {Wild::HEDGEHOG_1, Needs(SHEEP_5, CHICKEN_5, Times{2, COW_4}, STABLE_1, GRAZE_1, Level{40}, NORMAL)},
        {Wild::MOMONGA_1, Needs(Times{4, HORSE_5}, TREE_1, Level{43}, NORMAL)},
        {Wild::OWL_2, Needs(PIG_4, ALPACA_4, GOAT_2, GOAT_3, TREE_1, Level{47}, NORMAL)},
        {Wild::FROG_1, Needs(CHICKEN_4, CHICKEN_5, Times{2, CHICKEN_6}, RIVER_1, Level{50}, NORMAL)},
        {Wild::CAT_2, Needs(SHEEP_6, COW_5, ALPACA_5, Times{2, HORSE_6}, CHICKEN_6, Level{52}, NORMAL)},
        {Wild::BAMBI_1,
         Needs(CHICKEN_1, CHICKEN_2, CHICKEN_7, Times{2, HONEY_3}, POULTRY_1, Level{55}, NORMAL)},
        {Wild::ROBIN_1,
         Needs(COW_6, Times{2, ALPACA_6}, Times{2, HONEY_4}, RIVER_1, TREE_1, Level{59}, NORMAL)},
        {Wild::CAT_3, Needs(GOAT_3, Times{2, GOAT_4}, Times{2, GOAT_5}, Level{63}, NORMAL)},
        {Wild::HAWK_1, Needs(PIG_5, PIG_6, SHEEP_6, Times{2, SHEEP_7}, Level{65}, NORMAL)},
        {Wild::DOG_3, Needs(HONEY_1, Times{2, HONEY_4}, Times{2, HONEY_5}, GRAZE_1, POULTRY_1, STABLE_1,
                            RIVER_1, Level{70}, NORMAL)},
        {Wild::CAPYBARA_1,
         Needs(PIG_5, Times{2, PIG_6}, Times{2, PIG_7}, HONEY_6, GRAZE_1, RIVER_1, Level{74}, NORMAL)},
        {Wild::BEAR_1, Needs(Times{2, HONEY_3}, HONEY_4, Times{3, HONEY_6}, TREE_1, Level{84}, NORMAL)},
        {Wild::PANDA_1, Needs(GOAT_7, GOAT_8, ALPACA_8, COW_7, Times{2, COW_8}, GRAZE_1, POULTRY_1, STABLE_1,
                              RIVER_1, Level{95}, NORMAL)},
    });
}

using enum WildAnimalType;

}  // namespace

constexpr KindArray<Wild, ConditionList> Catalogue::tCONDITION = Conditions();

// The lists follow WildAnimalCategory: NORMAL, BIRD, SMALL, CHILD, FOWL. A kind stands in exactly
// one of them, and kinds of both farms share a list; the farm condition in tCONDITION tells them
// apart. This table must stay above motion_pattarn, which reads it at compile time.
constexpr KindArray<WildAnimalCategory, Catalogue::List> Catalogue::animal_list{{{
    {WOLF_1,     RABBIT_1, RABBIT_2, FOX_1,   RACCOON_1, DEER_1,      RABBIT_3, DOG_1,     DOG_2,
     DOG_3,      CAT_1,    CAT_2,    CAT_3,   WOLF_2,    RED_PANDA_1, BAMBI_1,  BEAR_1,    PANDA_1,
     KANGAROO_1, WOMBAT_1, WOMBAT_2, KOALA_1, KOALA_2,   SLOTH_1,     SLOTH_2,  PLATYPUS_1},
    {WOODPECKER_1, KINGFISHER_1, MOMONGA_1, OWL_2, ROBIN_1, HAWK_1, OWL_1, SEAGULL_1},
    {SQUIRRE_1, HEDGEHOG_1, MONKEY_1},
    {CHICK_1},
    {SWAN_1, DUCK_1, FROG_1, CAPYBARA_1, FLAMINGO_1, PELICAN_1},
}}};

// NORMAL comes first and its 31 kinds fill List to capacity, so another one needs a larger List in
// the header. RESORT has 13.
constexpr KindArray<FarmType, Catalogue::List> Catalogue::tWILDANIMAL_ORDER{{{
    {WOLF_1,      RABBIT_1, WOODPECKER_1, SWAN_1,    SQUIRRE_1,  KINGFISHER_1, RABBIT_2, CHICK_1,
     DEER_1,      RABBIT_3, DUCK_1,       FOX_1,     RACCOON_1,  DOG_1,        CAT_1,    WOLF_2,
     RED_PANDA_1, DOG_2,    HEDGEHOG_1,   MOMONGA_1, OWL_2,      FROG_1,       CAT_2,    BAMBI_1,
     ROBIN_1,     CAT_3,    HAWK_1,       DOG_3,     CAPYBARA_1, BEAR_1,       PANDA_1},
    {KANGAROO_1, WOMBAT_1, WOMBAT_2, KOALA_1, KOALA_2, SLOTH_1, SLOTH_2, PLATYPUS_1, OWL_1, SEAGULL_1,
     MONKEY_1, FLAMINGO_1, PELICAN_1},
}}};

// Gives WOODPECKER_1 {2, 1}, WOLF_1 {1, 1} and SWAN_1 {1, 0}.
constexpr KindArray<Wild, std::array<int, 2>> Catalogue::motion_pattarn = [] {
    // Named one by one because the category does not settle it: OWL_1 and SEAGULL_1 are in the
    // BIRD list too, yet have a single stay clip.
    constexpr List WITH_TWO_STAYS{WOODPECKER_1, KINGFISHER_1, SQUIRRE_1, MONKEY_1, HEDGEHOG_1,
                                  MOMONGA_1,    OWL_2,        ROBIN_1,   HAWK_1};
    KindArray<Wild, std::array<int, 2>> variants{};
    for (const Wild type : All<Wild>()) {
        // CHILD and FOWL stay on their plot, so they get no walk clip.
        const bool sits =
            animal_list[eCATEGORY::CHILD].contains(type) || animal_list[eCATEGORY::FOWL].contains(type);
        variants[type] = {WITH_TWO_STAYS.contains(type) ? 2 : 1, sits ? 0 : 1};
    }
    return variants;
}();

// Returns the first category whose list holds the type. The search compares values and does not
// index by type, so NONE does not throw here as it does in GetConditions.
WildAnimalCategory Catalogue::TypeToCategory(eType type) {
    for (const eCATEGORY category : All<eCATEGORY>()) {
        if (animal_list[category].contains(type)) return category;
    }
    // NONE and a kind left out of animal_list end up here. Such a kind would count as FOWL but
    // still have a walk clip, since motion_pattarn reads the lists directly and not through this
    // fallback.
    return eCATEGORY::FOWL;
}

}  // namespace bm
