/*
 * Spreads one table of species over the constant lookup arrays of FarmAnimalCatalogue. ByKind
 * turns the rows into arrays indexed by animal kind, and BySpecies copies one column into an array
 * indexed by species. The album order is written out by hand, so a new kind goes into both the
 * table and that order. The arrays are constant expressions, so an index out of range in them
 * stops the build.
 */
#include "core/kinds/farm_animal.h"

#include "core/kinds/needs.h"

namespace bm {
namespace {

using namespace needs;
using Species = FarmAnimalPrefix;
using Voice = SoundEffect;

// Position n of grades pairs with position n of levels, and position 0 is grade 1. Both lists hold
// at most 8 values.
struct SpeciesRow {
    Species species;
    Voice voice;
    ShortList<FarmAnimalType, 8> grades;
    ShortList<int, 8> levels;  ///< The farm level that opens each grade.
};

constexpr SpeciesRow SPECIES[] = {
    {Species::SHEEP,
     Voice::SHEEP,
     {SHEEP_1, SHEEP_2, SHEEP_3, SHEEP_4, SHEEP_5, SHEEP_6, SHEEP_7, SHEEP_8},
     {1, 15, 32, 36, 45, 50, 65, 75}},
    {Species::COW,
     Voice::COW,
     {COW_1, COW_2, COW_3, COW_4, COW_5, COW_6, COW_7, COW_8},
     {4, 10, 34, 38, 49, 54, 75, 85}},
    {Species::CHICKEN,
     Voice::CHICKEN,
     {CHICKEN_1, CHICKEN_2, CHICKEN_3, CHICKEN_4, CHICKEN_5, CHICKEN_6, CHICKEN_7, CHICKEN_8},
     {2, 10, 20, 35, 40, 50, 55, 70}},
    {Species::HORSE,
     Voice::HORSE,
     {HORSE_1, HORSE_2, HORSE_3, HORSE_4, HORSE_5, HORSE_6},
     {4, 10, 20, 35, 40, 50}},
    {Species::PIG,
     Voice::PIG,
     {PIG_1, PIG_2, PIG_3, PIG_4, PIG_5, PIG_6, PIG_7, PIG_8},
     {2, 10, 33, 37, 48, 53, 78, 83}},
    {Species::ALPACA,
     Voice::ALPACA,
     {ALPACA_1, ALPACA_2, ALPACA_3, ALPACA_4, ALPACA_5, ALPACA_6, ALPACA_7, ALPACA_8},
     {7, 18, 36, 42, 52, 57, 79, 89}},
    {Species::GOAT,
     Voice::GOAT,
     {GOAT_1, GOAT_2, GOAT_3, GOAT_4, GOAT_5, GOAT_6, GOAT_7, GOAT_8},
     {8, 38, 45, 55, 60, 79, 90, 95}},
    {Species::TURKEY, Voice::TURKEY, {TURKEY_1}, {10}},
    {Species::HONEY,
     Voice::CLICK,
     {HONEY_1, HONEY_2, HONEY_3, HONEY_4, HONEY_5, HONEY_6},
     {3, 15, 45, 55, 60, 70}},
    {Species::WATER_BUFFALO, Voice::COW, {WATER_BUFFALO_1, WATER_BUFFALO_2}, {1, 18}},
    {Species::BLUE_WHALE, Voice::SPOUTING, {BLUE_WHALE_1}, {2}},
    {Species::SPERM_WHALE, Voice::SPOUTING, {SPERM_WHALE_1}, {20}},
    {Species::SEA_OTTER, Voice::SPLASH, {SEA_OTTER_1}, {12}},
    {Species::SHARK, Voice::SPLASH, {SHARK_1}, {8}},
    {Species::CROCODILE, Voice::SPLASH, {CROCODILE_1}, {6}},
    {Species::TURTLE, Voice::SPLASH, {TURTLE_1}, {15}},
    {Species::GIANT_SQUID, Voice::SPLASH, {GIANT_SQUID_1}, {28}},
    {Species::DOLPHIN, Voice::APPLAUSE, {DOLPHIN_1, DOLPHIN_2, DOLPHIN_3}, {2, 13, 24}},
    {Species::SEA_LION, Voice::SEA_LION, {SEA_LION_1}, {1}},
    {Species::WALRUS, Voice::WALRUS, {WALRUS_1}, {21}},
    {Species::KILLER_WHALE, Voice::APPLAUSE, {KILLER_WHALE_1}, {18}},
    {Species::FRUIT, Voice::CLICK, {FRUIT_1, FRUIT_2, FRUIT_3}, {3, 12, 23}},
};

// Stores what column returns for a grade under that grade's kind. A kind that no row lists keeps
// T{}, which for SPECIES_OF is SHEEP, the member with value 0.
template <class T>
constexpr KindArray<FarmAnimalType, T> ByKind(T (*column)(const SpeciesRow&, int grade)) {
    KindArray<FarmAnimalType, T> table{};
    for (const SpeciesRow& row : SPECIES) {
        // Only grades sets the bound: a shorter levels list would make row.levels[grade] throw,
        // and a longer one would have its tail ignored.
        for (int grade = 0; grade < row.grades.size(); ++grade) table[row.grades[grade]] = column(row, grade);
    }
    return table;
}

template <class T>
constexpr KindArray<Species, T> BySpecies(T SpeciesRow::*column) {
    KindArray<Species, T> table{};
    for (const SpeciesRow& row : SPECIES) table[row.species] = row.*column;
    return table;
}

// The plus sign turns the lambda into a plain function pointer, without which the compiler could
// not deduce T.
constexpr auto SPECIES_OF = ByKind(+[](const SpeciesRow& row, int) { return row.species; });

}  // namespace

// PIG_3 is at index 2 of its row, so it gets CASHER and then level 33. GetConditionLength counts
// on these two entries.
constexpr KindArray<FarmAnimalType, ConditionList> FarmAnimalCatalogue::tCONDITION =
    ByKind(+[](const SpeciesRow& row, int grade) {
        return Needs(Condition{ConditionCategory::CASHER}, Level{row.levels[grade]});
    });

constexpr KindArray<Species, Voice> FarmAnimalCatalogue::PrefixToSound = BySpecies(&SpeciesRow::voice);

constexpr decltype(FarmAnimalCatalogue::tGRADES) FarmAnimalCatalogue::tGRADES =
    BySpecies(&SpeciesRow::grades);

// The lists follow FarmType, NORMAL then RESORT, with 61 and 18 kinds. The first fills its
// ShortList, so one more normal kind needs a larger NORMAL_FARM_MAX.
constexpr decltype(FarmAnimalCatalogue::tFARMANIMAL_ORDER) FarmAnimalCatalogue::tFARMANIMAL_ORDER{{{
    {SHEEP_1,   CHICKEN_1, PIG_1,    COW_1,    HORSE_1,  HONEY_1, ALPACA_1,  GOAT_1,    TURKEY_1,
     COW_2,     CHICKEN_2, PIG_2,    HORSE_2,  HONEY_2,  SHEEP_2, ALPACA_2,  HORSE_3,   CHICKEN_3,
     SHEEP_3,   SHEEP_4,   SHEEP_5,  SHEEP_6,  SHEEP_7,  SHEEP_8, CHICKEN_4, CHICKEN_5, CHICKEN_6,
     CHICKEN_7, CHICKEN_8, PIG_3,    PIG_4,    PIG_5,    PIG_6,   PIG_7,     PIG_8,     COW_3,
     COW_4,     COW_5,     COW_6,    COW_7,    COW_8,    HORSE_4, HORSE_5,   HORSE_6,   ALPACA_3,
     ALPACA_4,  ALPACA_5,  ALPACA_6, ALPACA_7, ALPACA_8, GOAT_2,  GOAT_3,    GOAT_4,    GOAT_5,
     GOAT_6,    GOAT_7,    GOAT_8,   HONEY_3,  HONEY_4,  HONEY_5, HONEY_6},
    {WATER_BUFFALO_1, WATER_BUFFALO_2, BLUE_WHALE_1, SPERM_WHALE_1, SEA_OTTER_1, SHARK_1, CROCODILE_1,
     TURTLE_1, GIANT_SQUID_1, DOLPHIN_1, DOLPHIN_2, DOLPHIN_3, KILLER_WHALE_1, SEA_LION_1, WALRUS_1, FRUIT_1,
     FRUIT_2, FRUIT_3},
}}};

// NONE is caught first because its index, -1, would make the checked lookup throw, as MAX still
// does.
FarmAnimalPrefix FarmAnimalCatalogue::TypeToPrefix(eType type) {
    return type == NONE ? Species::SHEEP : SPECIES_OF[type];
}

}  // namespace bm
