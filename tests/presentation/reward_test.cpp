#include "business/store_manager.h"
#include "core/loading_manager.h"
#include "core/price.h"
#include "presentation/common/popups.h"
#include "presentation/effect.h"
#include "presentation/hud_test.h"
#include "story/event.h"

namespace bm {
namespace {

using RewardTest = HudTest;

TEST_F(RewardTest, CoinsAreCreditedOnArrivalAfterTheCallbackAndThenCountedUp) {
    Start();
    Manager::instance->store->sale_play = true;
    data().reservation_sale_harvest = 3;
    int seen = 0;
    Effect::Coin(1234, 3, {0, -2}).AddFinishCallback([&] { seen = data().coin; });
    Play(R"(wait 0.5
            expect COIN == 180
            until 1 COIN == 1414
            expect gone *effect_coin*
            expect text UI/CoinManager/text < 400
            until 3 text UI/CoinManager/text == 1414)");
    EXPECT_EQ(seen, 180);
    EXPECT_EQ(data().reservation_sale_harvest, 2);

    Effect::Coin(Data::BALANCE_MAX, 1, {0, 0});
    Play("wait 2\nexpect COIN == 99999999");
}

TEST_F(RewardTest, WhatIsOwedIsPaidOnceWhenTheGameIsLeft) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"pause", [&] { Play("pause\nresume"); }},
        {"pause and kill", [&] { Play("pause\nkill\nstart"); }},
        {"quit", [&] { Play("quit\nstart"); }},
        {"scene change", [&] { LoadingManager::SetNextScene({}); }},
    };
    Start("set LEVEL 30");
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        const int exp = data().exp + 5;
        const int coin = data().coin + 70 + Price::HarvestPrice(FarmAnimalType::HORSE_1) +
                         Price::HarvestPrice(FarmAnimalType::WALRUS_1);
        int callbacks = 0;
        Effect::Coin(70, 3, {0, 0}).AddFinishCallback([&] { ++callbacks; });
        Effect::Exp(5, 3, {0, 0});
        Common::OccurGetHarvest(FarmAnimalType::HORSE_1, {0, 0}, {1, 1}, 1999);
        Wait(0.2f);
        Common::OccurGetHarvest(FarmAnimalType::WALRUS_1, {0, 0}, {1, 1}, 1999);
        leave();
        Wait(5);
        EXPECT_EQ(data().coin, coin);
        EXPECT_EQ(data().exp, exp);
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(RewardTest, AFarmSwitchPaysTheFarmThatEarnedIt) {
    Start();
    Effect::PayCoins(70, 3, {0, 0});
    Event::ChangeFarm(FarmType::RESORT);
    Play("wait 4\nexpect COIN == 250");
    EXPECT_EQ(Data::farm_type, FarmType::RESORT);
    EXPECT_EQ(data().coin, Data::coin_init_value[FarmType::RESORT]);
}

TEST_F(RewardTest, APickUpPaysWhenTouchedAndNothingWhenItExpires) {
    Start();
    int collected = 0;
    Common::OccurMapCoin(7, {0, -0.5f}, 100, [&] { ++collected; });
    Play(R"(wait 0.3
            expect not tappable **/*map_coin_exp*
            wait 0.2
            drag -0.3 -0.45 0.3 -0.45
            until 2 COIN == 187)");
    Common::OccurMapCoin(7, {0, -0.5f}, 100, [&] { ++collected; });
    Play(R"(wait 29
            expect shown **/*map_coin_exp*
            until 2 gone **/*map_coin_exp*
            wait 2
            expect COIN == 187)");
    EXPECT_EQ(collected, 1);
}

TEST_F(RewardTest, AHeartThatRaisesTheAlbumLevelPaysDoubleAtTheOldRate) {
    constexpr auto WOLF = WildAnimalType::WOLF_1;
    Start("set LEVEL 30");
    data().SetReg(WOLF);
    for (int hearts = 0; data().Character(WOLF).level == 1 && hearts < 50; ++hearts) {
        const int before = data().exp;
        const int rate = Price::ExpWildAnimalHeart(WOLF);
        Common::OccurHeart(WOLF, root(), 100, nullptr);
        Play("tap Manager/*heart(*\nwait 2");
        EXPECT_EQ(data().exp - before, rate * data().Character(WOLF).level);
    }
    EXPECT_EQ(data().Character(WOLF).level, 2);
}

}  // namespace
}  // namespace bm
