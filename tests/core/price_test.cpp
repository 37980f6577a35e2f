/*
 * Pins the game's rewards and prices to known numbers at chosen levels. Each test loads a save,
 * then calls the pricing functions, which find the levels in the loaded data and not in their
 * arguments. A change to a formula shows up as a row that no longer matches.
 */
#include "core/price.h"

#include "core/core_test.h"

namespace bm {
namespace {

using namespace Price;
using testing::ElementsAreArray;
using PriceTest = CoreTest;

// Some columns follow from others: CoinGrassCut is half the level rounded down but at least 1, so
// level 5 gives 2, CoinSugorokuBag is 20 times that, 40, and ExpSugorokuFarm 30 times, 60.
TEST_F(PriceTest, RewardsByFarmLevel) {
    const std::pair<int, std::array<int, 10>> cases[] = {
        {1, {1, 1, 1, 20, 30, 10, 10, 50, 500, 16}},
        {3, {1, 1, 1, 20, 30, 20, 10, 100, 1000, 31}},
        {5, {2, 2, 2, 40, 60, 20, 20, 100, 1000, 61}},
        {20, {10, 5, 6, 200, 300, 70, 50, 350, 3500, 541}},
        {50, {25, 11, 13, 500, 750, 170, 110, 850, 8500, 2461}},
        {99, {49, 20, 25, 980, 1470, 340, 200, 1700, 17000, 9901}},
    };
    for (const auto& [level, expected] : cases) {
        Load({{"LEVEL", level}});
        // The calls must stay in the order of the table's columns, as the two are matched by
        // position.
        const std::array rewards{CoinGrassCut(),
                                 ExpGrassCut(),
                                 ExpSiloGrass(),
                                 CoinSugorokuBag(),
                                 ExpSugorokuFarm(),
                                 ExpAddFacility(FacilityType::GRAZE_1),
                                 ExpAddFacility(FacilityItem::TREE_4),
                                 CoinEgg(1),
                                 CoinEgg(0),
                                 ExpEgg()};
        EXPECT_THAT(rewards, ElementsAreArray(expected)) << "level " << level;
    }
}

// Levels 9 and 10 stand on either side of a step: the sheep's harvest goes from 13 to 15, though
// from level 1 to 3 it gains only 1 a level.
TEST_F(PriceTest, RewardsByCharacterLevel) {
    const std::pair<int, std::array<int, 8>> cases[] = {
        {1, {3, 5, 3, 50, 1, 1, 50, 1}},
        {3, {5, 7, 5, 52, 2, 1, 54, 2}},
        {9, {13, 15, 13, 58, 4, 1, 66, 4}},
        {10, {15, 17, 15, 59, 5, 2, 68, 4}},
        {99, {130, 132, 130, 148, 40, 10, 246, 34}},
    };
    for (const auto& [level, expected] : cases) {
        // All five levels rise together, so a row does not tell which key feeds which price.
        Load({{"CHARACTER_LEVEL00", level},
              {"CHARACTER_LEVEL03", level},
              {"CHARACTER_LEVEL10", level},
              {"CHARACTER_LEVEL20", level},
              {"CHARACTER_LEVEL30", level}});
        const std::array rewards{
            HarvestPrice(FarmAnimalType::SHEEP_1),   HarvestPrice(FarmAnimalType::HORSE_1),
            HarvestPrice(FishType::AYU_1),           OpenFarmAnimalPrice(FarmAnimalType::SHEEP_1),
            ExpHarvest(FarmAnimalType::SHEEP_1),     ExpWildAnimalTip(WildAnimalType::WOLF_1),
            CustomerPrice(CustomerType::CUSTOMER_1), CoinCustomerTip(CustomerType::CUSTOMER_1)};
        EXPECT_THAT(rewards, ElementsAreArray(expected)) << "level " << level;
    }
}

// Totals 24 and 25 cost 40 for each level-up (24 * 40 = 960), total 40 costs 400 for each, and 41
// leaps to 51000.
TEST_F(PriceTest, AWorkersLevelUpGetsDearerInThreeStages) {
    const std::map<int, int> price_at{{24, 960}, {25, 1000}, {40, 16000}, {41, 51000}};
    Load();
    for (int total = 1; total <= 41; ++total) {
        // The remainder spreads the level-ups over the slots in turn, while the price is looked up
        // by their total.
        data->worker_data.SetWorkerLvUP(total % WorkerData::SLOT_MAX);
        if (price_at.contains(total)) {
            EXPECT_EQ(LvUpWorkerPrice(), price_at.at(total));
        }
    }
}

}  // namespace
}  // namespace bm
