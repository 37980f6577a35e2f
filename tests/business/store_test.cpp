/*
 * Checks how the store places harvests in baskets and turns them into coins, both in a running
 * game and across a restart. Start loads a save and launches the game, after which the tests act
 * on the live StoreManager through shop() and let scripts pass the time.
 */
#include "business/store_manager.h"
#include "core/manager.h"
#include "story/event.h"
#include "support/game_test.h"

namespace bm {
namespace {

using enum FarmAnimalType;

class StoreTest : public GameTest {
protected:
    void Start(const std::string& save = "") { Play("include shop/saves/sheep.save\n" + save + "\nstart"); }
    static StoreManager& shop() { return *Manager::instance->store; }
    static const auto& Basket(int table, int id) {
        return shop().store_data->tables.at(table).baskets.at(id);
    }
    static void Fill(FarmAnimalType product, int count) {
        // ASSERT_TRUE leaves only this helper when a harvest is refused; the calling test goes on.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(shop().AddHarvest(product));
    }
};

TEST_F(StoreTest, EveryAnimalButThePerformersHasABasket) {
    for (const FarmAnimalType animal : All<FarmAnimalType>()) {
        EXPECT_EQ(StoreManager::tFARM_TO_HARVEST[animal] == Harvest::NONE,
                  FarmAnimalCatalogue::IsPerformer(FarmAnimalCatalogue::TypeToPrefix(animal)))
            << Name(animal);
    }
}

TEST_F(StoreTest, AHarvestJoinsItsKindBeforeTakingAnEmptyBasketOrTheNextTable) {
    Start("set STORE_LEVEL 2\nset STORE_BASKET_0_2 0\nset STORE_BASKET_ITEM_0_2_1 1");
    shop().Open();
    Fill(GOAT_1, 1);
    // Only slot 1 of basket 2 was taken, so the goat's product fills slot 0 there.
    EXPECT_EQ(Basket(0, 2).items[0].value, Index(GOAT_1));
    EXPECT_EQ(Basket(0, 0).type, Harvest::NONE);

    // Basket 2 now holds two items, so 6 more fill it to 8, and the other five baskets of table 0
    // take 8 each: 46 in all, with table 1 still empty. Fish then fill table 1 at five to a
    // basket.
    Fill(HONEY_3, 6 + 5 * 8);
    EXPECT_EQ(Basket(1, 0).type, Harvest::NONE);
    for (int i = 0; i < 6 * 5; ++i) ASSERT_TRUE(shop().AddHarvest(FishType::EEL_1));
    EXPECT_FALSE(shop().AddHarvest(FishType::EEL_1));
    EXPECT_FALSE(shop().AddHarvest(COW_1));
}

TEST_F(StoreTest, ARushBringsTenShoppersAndThenSellsOut) {
    Start("set STORE_NEXT_CUSTOMER_TIME now+7");
    Fill(SHEEP_1, 30);
    shop().SetRushCustomer();
    // The next ordinary shopper follows hard on the tenth.
    Play("wait 11\nexpect COIN == 213\nuntil 1 shown **/store_inner*");
    EXPECT_TRUE(shop().sale_play);
    // Each item brings 3 coins. At 213, eleven of the thirty are sold; the other 19 add 57, which
    // makes 270.
    Play("back\nuntil 4 COIN == 270\nexpect SALE_TICKET_SUM_PRICE == 0");
    EXPECT_FALSE(shop().sale_play);
}

TEST_F(StoreTest, ARushCutShortIsSoldIntoTheTill) {
    Start();
    Fill(SHEEP_1, 12);
    shop().SetRushCustomer();
    // Twelve items at 3 coins make 36, all in the till and none lost with the rush.
    Play("wait 1\nquit\nstart\nuntil 1 STORE_STOCK_EARNINGS == 36");
}

TEST_F(StoreTest, MissedVisitsWaitForTheEndOfAScene) {
    Start("include shop/saves/honey.save\nset STORE_NEXT_CUSTOMER_TIME now+1");
    Manager::events->state = StoryState::ENDING;
    Play("wait 16\nexpect gone **/store_customer*\nexpect gone **/pay_bag*");
    Manager::events->state = StoryState::NONE;
    // The limit of 0.1 seconds means the earnings must be booked almost as soon as the scene ends.
    Play("until 0.1 STORE_STOCK_EARNINGS == 6");
}

}  // namespace
}  // namespace bm
