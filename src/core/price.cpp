/*
 * Works out prices, coins and experience from the levels of the farm, its characters and its
 * workers. Small helpers hold the shared formulas, and the public functions add the base amounts.
 * The arithmetic is in whole numbers and division drops the fraction, so the order of multiplying
 * and dividing is part of each formula.
 */
#include "core/price.h"

#include <numeric>

#include "core/data/data.h"
#include "core/utils.h"

namespace bm::Price {
namespace {

constexpr int tOPEN_WORKER_LVUP_PRICE_BASE = 40;
constexpr int total_level_boundary = 24;
constexpr int total_level_boundary_2 = 40;
constexpr int FARM_BASE_COIN = 5;
constexpr int FARM_NON_LIVESTOCK_BASE_COIN = 3;
constexpr int FISH_BASE_COIN = 3;
constexpr int CUSTOMER_BASE_COIN = 50;
constexpr int GRASS_CUT_COIN = 1;
constexpr int CUSTOMER_TIP_COIN = 1;
constexpr int EGG_COIN = 50;
constexpr int EGG_COIN_PLUS = 500;
constexpr int SUGOROKU_COIN_BAG = 20;
constexpr int SUGOROKU_COIN_FARM = 30;

constexpr int GRASS_CUT_EXP = 1;
constexpr int LODGING_EXP = 1;
constexpr int SILO_GRASS_CUT = 1;
constexpr int SUGOROKU_EXP_BAG = 20;
constexpr int SUGOROKU_EXP_FARM = 30;
constexpr int ADD_FACILITY_EXP = 10;
constexpr int WILD_ANIMAL_EXP = 2;
constexpr int ADD_ANIMAL_EXP = 2;
constexpr int HARVEST_EXP = 2;

int FarmLevel() { return Data::Current().level; }
int HalfFarmLevel() { return Utils::Round(FarmLevel(), 2); }
int LevelOf(Data::Entry character) { return Data::Current().Character(character).level; }
// Multiplied first, or the fraction would be lost too early: 7 gives 21 / 10 = 2. Values from 0 to
// 3 give 0.
int ThreeTenths(int value) { return value * 3 / 10; }

// At level 1 this is just the base. Level 10 with base 5 gives 9 + 3 + 5 = 17.
int ProducePrice(int level, int base) { return level - 1 + ThreeTenths(level) + base; }
// Runs from left to right: level 7 gives 14 / 5 + 1 = 3. Levels 1 and 2 give 1.
int HarvestExp(int level) { return HARVEST_EXP * level / 5 + 1; }

}  // namespace

// The first LEVEL condition decides, and its `type` field holds the level itself. Empty slots are
// skipped; 0 means that no level is asked for.
int OpenFarmAnimalLevel(FarmAnimalType type) {
    for (int i = 0; i < FarmAnimalCatalogue::GetConditionLength(); ++i) {
        const std::optional<Condition> condition = FarmAnimalCatalogue::GetConditions(type, i);
        if (condition && condition->category == ConditionCategory::LEVEL) return condition->type;
    }
    return 0;
}

// The table's price at level 1, and one coin more for each level above it.
int OpenFarmAnimalPrice(FarmAnimalType type) { return tOPEN_FARM_ANIMAL_PRICE[type] + LevelOf(type) - 1; }

// Depends on the sum of all workers' levels, not on the worker being raised. A total of 24 costs
// 40 * 24 = 960, 25 costs 1000 * 1 = 1000, 40 costs 1000 * 16 = 16000 and 41 costs 3000 * 17 =
// 51000. Past the first boundary only the levels above 24 count.
int LvUpWorkerPrice() {
    const auto& levels = Data::Current().worker_data.worker_level;
    const int total = std::accumulate(levels.begin(), levels.end(), 0);
    if (total <= total_level_boundary) return tOPEN_WORKER_LVUP_PRICE_BASE * total;
    return (total <= total_level_boundary_2 ? 1000 : 3000) * (total - total_level_boundary);
}

int HarvestPrice(FarmAnimalType type) {
    // Performers start from the higher base, 5 instead of 3.
    const bool performs = FarmAnimalCatalogue::IsPerformer(FarmAnimalCatalogue::TypeToPrefix(type));
    return ProducePrice(LevelOf(type), performs ? FARM_BASE_COIN : FARM_NON_LIVESTOCK_BASE_COIN);
}

int HarvestPrice(FishType type) { return ProducePrice(LevelOf(type), FISH_BASE_COIN); }
int CustomerPrice(CustomerType type) { return 2 * (LevelOf(type) - 1) + CUSTOMER_BASE_COIN; }
int CoinGrassCut() { return HalfFarmLevel() * GRASS_CUT_COIN; }
int CoinCustomerTip(CustomerType type) { return LevelOf(type) / 3 + CUSTOMER_TIP_COIN; }
// With no wild plot left an egg pays ten times as much: at farm level 10 the factor is 10 / 3 + 1
// = 4, so 2000 coins instead of 200.
int CoinEgg(int wild_plots) { return (wild_plots == 0 ? EGG_COIN_PLUS : EGG_COIN) * (FarmLevel() / 3 + 1); }
int CoinSugorokuBag() { return HalfFarmLevel() * SUGOROKU_COIN_BAG; }
int CoinSugorokuFarm() { return HalfFarmLevel() * SUGOROKU_COIN_FARM; }

int ExpGrassCut() { return FarmLevel() / 5 + GRASS_CUT_EXP; }
// Grows by one every ten levels: level 9 gives 18 / 20 + 1 = 1, level 10 gives 2.
int ExpWildAnimalTip(WildAnimalType type) { return WILD_ANIMAL_EXP * LevelOf(type) / 20 + 1; }
int ExpWildAnimalHeart(WildAnimalType type) { return ExpWildAnimalTip(type); }
int ExpLodging(CustomerType type) { return LevelOf(type) / 3 + LODGING_EXP; }
// The kind of facility does not matter, only the farm's level. At level 10 a facility gives (3 +
// 1) * 10 = 40, and an item, with its divisor of 5, gives 30.
int ExpAddFacility(FacilityType) { return (FarmLevel() / 3 + 1) * ADD_FACILITY_EXP; }
int ExpAddFacility(FacilityItem) { return (FarmLevel() / 5 + 1) * ADD_FACILITY_EXP; }
int ExpAddAnimal(FarmAnimalType type) { return ADD_ANIMAL_EXP * LevelOf(type) + 1; }
int ExpHarvest(FarmAnimalType type) { return HarvestExp(LevelOf(type)); }
int ExpHarvest(FishType type) { return HarvestExp(LevelOf(type)); }
int ExpSiloGrass() { return FarmLevel() / 4 + SILO_GRASS_CUT; }
// The current level is used as an index, so the table needs an entry for each level the farm can
// reach.
int ExpEgg() { return ThreeTenths(Data::tFARM_LEVEL[FarmLevel()]) + 1; }
int ExpSugorokuBag() { return HalfFarmLevel() * SUGOROKU_EXP_BAG; }
int ExpSugorokuFarm() { return HalfFarmLevel() * SUGOROKU_EXP_FARM; }

}  // namespace bm::Price
