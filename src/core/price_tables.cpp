/*
 * Defines the tables that price.h declares. Facilities and animal locks are written as rows that
 * keep a kind, its level and its price together, and are split at compile time into one table of
 * levels and one of prices. The remaining tables are written by position, so their numbers must
 * follow the order of the enum.
 */
#include "core/price.h"

namespace bm::Price {
namespace {

// One row of a combined list. `kind` decides where the numbers land, not the row's place.
template <Kind E>
struct Offer {
    E kind;
    int level;
    int price;
};

// Sized to the number of kinds, so a row too many does not compile. A row too few does: the gap is
// filled with a zeroed row, which Column would then write over the kind of value 0.
template <Kind E>
using Offers = std::array<Offer<E>, COUNT<E>>;

// Picks one field out of each row through a member pointer and files it under the row's kind. Rows
// may stand in any order. A kind without a row keeps 0, and of two rows for the same kind the
// later one wins.
template <Kind E>
constexpr KindArray<E, int> Column(const Offers<E>& offers, int Offer<E>::*column) {
    KindArray<E, int> table{};
    for (const Offer<E>& offer : offers) table[offer.kind] = offer.*column;
    return table;
}

template <Kind E>
constexpr KindArray<E, int> Levels(const Offers<E>& offers) {
    return Column(offers, &Offer<E>::level);
}

template <Kind E>
constexpr KindArray<E, int> Prices(const Offers<E>& offers) {
    return Column(offers, &Offer<E>::price);
}

// Built in a lambda so that `using enum` shortens the names here without spilling them into the
// namespace. To add a facility, add its row: {NET_3, 20, 500} puts 20 in the table of levels and
// 500 in the table of prices.
constexpr Offers<FacilityType> FACILITIES = [] {
    using enum FacilityType;
    return Offers<FacilityType>{{
        {GRAZE_1, 1, 100},
        {POULTRY_1, 2, 100},
        {STABLE_1, 4, 100},
        {RIVER_1, 6, 100},
        {GRAZE_2, 10, 200},
        {POULTRY_2, 12, 200},
        {STABLE_2, 14, 200},
        {RIVER_2, 16, 200},
        {GRAZE_3, 20, 300},
        {POULTRY_3, 25, 300},
        {STABLE_3, 30, 300},
        {NET_1, 1, 100},
        {LANDSHOW_1, 1, 100},
        {UNDERWATERSHOW_1, 2, 100},
        {ROCKYSPOT_1, 2, 100},
        {NET_2, 10, 300},
        {NET_3, 20, 500},
        {LANDSHOW_2, 15, 300},
        {UNDERWATERSHOW_2, 21, 300},
        {ROCKYSPOT_2, 28, 300},
        {LANDSHOW_3, 22, 500},
        {UNDERWATERSHOW_3, 32, 500},
    }};
}();

// Same layout for the locks of the animals. {SHEEP_0, 32, 20000} is offered from level 32 for
// 20000. HORSE and HONEY have two steps, the others three.
constexpr Offers<FarmAnimalLock> CAGES = [] {
    using enum FarmAnimalLock;
    return Offers<FarmAnimalLock>{{
        {SHEEP_0, 32, 20000},    {SHEEP_1, 45, 100000},   {SHEEP_2, 65, 300000}, {CHICKEN_0, 35, 30000},
        {CHICKEN_1, 50, 100000}, {CHICKEN_2, 70, 300000}, {PIG_0, 33, 20000},    {PIG_1, 48, 100000},
        {PIG_2, 73, 300000},     {COW_0, 34, 20000},      {COW_1, 49, 100000},   {COW_2, 75, 300000},
        {HORSE_0, 35, 30000},    {HORSE_1, 50, 100000},   {ALPACA_0, 36, 30000}, {ALPACA_1, 52, 100000},
        {ALPACA_2, 79, 300000},  {GOAT_0, 38, 30000},     {GOAT_1, 55, 100000},  {GOAT_2, 79, 300000},
        {HONEY_0, 45, 30000},    {HONEY_1, 60, 100000},
    }};
}();

}  // namespace

// A constexpr variable at namespace scope is normally private to its file. These are visible
// elsewhere because price.h, included above, has already declared them extern.
constexpr KindArray<FacilityType, int> tOPEN_FACILITY_BUY_UNLOCK_LEVEL = Levels(FACILITIES);
constexpr KindArray<FacilityType, int> tOPEN_FACILITY_PRICE = Prices(FACILITIES);

// By position, and to be read together with the prices below: the first and the fourth item both
// open at level 3 and cost 200.
constexpr KindArray<FacilityItem, int> tOPEN_FACILITY_ITEM_BUY_UNLOCK_LEVEL{{3, 15, 30, 3, 15, 30}};
constexpr KindArray<FacilityItem, int> tOPEN_FACILITY_ITEM_PRICE{{200, 1000, 3000, 200, 1000, 3000}};

// clang-format off
constexpr KindArray<FarmAnimalType, int> tOPEN_FARM_ANIMAL_PRICE{{
    50, 50, 50, 100, 50, 100, 100, 200,  // SHEEP_1 to TURKEY_1
    200, 200, 200, 200, 300, 200, 200, 300, 500, 1000,  // COW_2 to HONEY_2
    100, 200, 100, 100, 100, 100, 100, 100, 100,  // WATER_BUFFALO_1 to GIANT_SQUID_1
    100, 200, 300, 100, 100, 500, 1000, 1500, 100,  // DOLPHIN_1 to KILLER_WHALE_1
    500, 800, 1000, 1200, 1500, 1800,  // SHEEP_3 to SHEEP_8
    500, 800, 1000, 1200, 1500,  // CHICKEN_4 to CHICKEN_8
    500, 800, 1000, 1200, 1500, 1800,  // PIG_3 to PIG_8
    500, 800, 1000, 1200, 1500, 1800,  // COW_3 to COW_8
    500, 800, 1000,  // HORSE_4 to HORSE_6
    500, 800, 1000, 1200, 1500, 1800,  // ALPACA_3 to ALPACA_8
    500, 800, 1000, 1200, 1500, 1800, 2000,  // GOAT_2 to GOAT_8
    2000, 3000, 5000, 6000,  // HONEY_3 to HONEY_6
}};
// clang-format on

constexpr KindArray<FarmAnimalLock, int> tUNLOCK_FARM_ANIMAL_LEVEL = Levels(CAGES);
// Taken from the same rows as the levels, so the two cannot drift apart.
constexpr KindArray<FarmAnimalLock, int> tUNLOCK_FARM_ANIMAL_PRICE = Prices(CAGES);

// Levels and prices pair up by index: the first lock needs level 35 and 20000, the second level 60
// and 100000.
constexpr KindArray<FacilityLock, int> tUNLOCK_FACLITY_LEVEL{{35, 60, 35, 62, 35, 64, 35, 66}};
constexpr KindArray<FacilityLock, int> tUNLOCK_FACLITY_PRICE{
    {20000, 100000, 20000, 100000, 20000, 100000, 20000, 100000}};

// Two locks, paired by index in the same way: level 35 with 20000, level 68 with 100000.
constexpr KindArray<FacilityLockItem, int> tUNLOCK_ITEM_LEVEL{{35, 68}};
constexpr KindArray<FacilityLockItem, int> tUNLOCK_ITEM_PRICE{{20000, 100000}};

}  // namespace bm::Price
