/*
 * Sends coins, experience, harvests and hearts flying and checks when they are credited, to which
 * farm, and at what depth they are drawn. A reward is owed from the moment it is launched but
 * added on arrival, so leaving early has to settle it without paying twice. The drawing tests
 * compare the orders of the flying tokens with those of the open screen's dimmer and of the coin
 * counter. Time and taps come from command lines, while the effects are started directly.
 */
#include "business/store_manager.h"
#include "core/loading_manager.h"
#include "core/price.h"
#include "engine/anim/particles.h"
#include "presentation/common/popups.h"
#include "presentation/dimmer.h"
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
    // The callback reads the balance before the credit, hence the 180 expected below.
    Effect::Coin(1234, 3, Vec2{0, -2}).AddFinishCallback([&] { seen = data().coin; });
    // The balance jumps from 180 to 180 + 1234 = 1414 at once, while the counter on the screen
    // starts near the old value and takes up to 3 s to catch up.
    Play(R"(wait 0.5
            expect COIN == 180
            until 1 COIN == 1414
            expect gone *effect_coin*
            expect text UI/CoinManager/text < 400
            until 3 text UI/CoinManager/text == 1414)");
    EXPECT_EQ(seen, 180);
    EXPECT_EQ(data().reservation_sale_harvest, 2);

    // On top of the 1414 already there, this has to stop at the cap and not run past it.
    Effect::Coin(Data::BALANCE_MAX, 1, Vec2{0, 0});
    Play("wait 2\nexpect COIN == 99999999");
}

TEST_F(RewardTest, WhatIsOwedIsPaidOnceWhenTheGameIsLeft) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    // All four run in one game, one after another, so the expected sums are worked out afresh from
    // the current balance in every round.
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
        Effect::Coin(70, 3, Vec2{0, 0}).AddFinishCallback([&] { ++callbacks; });
        Effect::Exp(5, 3, Vec2{0, 0});
        Common::OccurGetHarvest(FarmAnimalType::HORSE_1, {0, 0}, {1, 1}, 1999);
        // The pause puts the two harvests at different points of their flight when the game is
        // left.
        Wait(0.2f);
        Common::OccurGetHarvest(FarmAnimalType::WALRUS_1, {0, 0}, {1, 1}, 1999);
        leave();
        // Long enough for a token that survived the leaving to land, so a second payment would
        // show in the sums.
        Wait(5);
        EXPECT_EQ(data().coin, coin);
        EXPECT_EQ(data().exp, exp);
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(RewardTest, AFarmSwitchPaysTheFarmThatEarnedIt) {
    Start();
    Effect::PayCoins(70, 3, Vec2{0, 0});
    Event::ChangeFarm(FarmType::RESORT);
    // COIN is the first farm's balance, 180 + 70 = 250. The resort, now the current farm, must
    // still have its initial sum.
    Play("wait 4\nexpect COIN == 250");
    EXPECT_EQ(Data::farm_type, FarmType::RESORT);
    EXPECT_EQ(data().coin, Data::coin_init_value[FarmType::RESORT]);
}

TEST_F(RewardTest, APickUpPaysWhenTouchedAndNothingWhenItExpires) {
    Start();
    int collected = 0;
    Common::OccurMapCoin(7, {0, -0.5f}, 100, [&] { ++collected; });
    // The coin cannot be taken during its first moments. After 0.5 s a drag that passes just above
    // its place collects it, for 180 + 7 = 187.
    Play(R"(wait 0.3
            expect not tappable **/*map_coin_exp*
            wait 0.2
            drag -0.3 -0.45 0.3 -0.45
            until 2 COIN == 187)");
    Common::OccurMapCoin(7, {0, -0.5f}, 100, [&] { ++collected; });
    // Left alone, the second one is still there after 29 s and gone within 2 more. The balance
    // stays at 187 and the callback is not run again.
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
    // The limit of 50 ends the loop if the level does not rise; the check after it then fails.
    for (int hearts = 0; data().Character(WOLF).level == 1 && hearts < 50; ++hearts) {
        const int before = data().exp;
        // Read before the heart is given, since the level may change with it. The gain is this
        // rate times the level afterwards: once the rate at level 1, twice for the heart that
        // reaches level 2.
        const int rate = Price::ExpWildAnimalHeart(WOLF);
        Common::OccurHeart(WOLF, root(), 100, nullptr);
        Play("tap Manager/*heart(*\nwait 2");
        EXPECT_EQ(data().exp - before, rate * data().Character(WOLF).level);
    }
    EXPECT_EQ(data().Character(WOLF).level, 2);
}

// Tokens from the farm go under every screen that is open, also one that opens while they fly, and come back
// over everything once it closes. Those that come out of a screen stay over it.
TEST_F(RewardTest, TokensAreDrawnUnderTheScreensOpenInFrontOfWhereTheyComeFrom) {
    // Collects the particles' and the text's order for every effect in flight, as both have to lie
    // on the same side of a screen.
    const auto orders = [this] {
        std::vector<int> drawn;
        for (const Ref<Object>& effect : game.Find("effect_*")) {
            drawn.push_back(effect->Get<ParticleSystem>().order);
            drawn.push_back(effect->Get<Renderer>("text").order);
        }
        return drawn;
    };
    const auto order_of = [this](std::string_view path) {
        return game.Find(path).front()->Get<Renderer>().order;
    };
    struct Screen {
        const char* open;
        const char* dimmer;
    };
    const Screen screens[] = {
        {"tap **/home_*", "**/menu_cn*/pixcel_black"},
        {"include workers/open.steps", "**/worker_cn*/pixel_black"},
        {"include album/open.steps", "**/album*/Pixel_Black"},
        {"tap **/HotelManager/hotel_*", "**/hotel_inner*/bg"},
        {"tap **/StoreManager/store_*", "**/store_inner*/bg"},
        {"tap UI/silo", "**/silo_open*/bg"},
        {"include dice/open.steps", "**/sugoroku*/dimmer"},
    };
    Start("set LEVEL 30\ninclude hotel/two_bills.save");
    const int counter = order_of("UI/CoinManager/bg");
    for (const auto& [open, dimmer] : screens) {
        SCOPED_TRACE(open);
        // One token is launched before the screen opens and one after, so both a change of order
        // in flight and the order at the start are tested.
        Effect::Coin(5, 3, Vec2{0, -1});
        Play(open);
        Effect::Exp(5, 3, Vec2{0, 1});
        // With no effects left the loop below would check nothing and still pass.
        EXPECT_FALSE(orders().empty());
        for (const int order : orders()) EXPECT_LT(order, order_of(dimmer));

        Play("back");
        // A screen reached through the menu can leave the menu open behind it, which takes another
        // step back.
        if (!game.Find("**/menu_cn*").empty()) Play("back");
        ASSERT_TRUE(game.Until(2, [] { return Dimmer::LowestAbove(Dimmer::FARM) == Dimmer::NOTHING_OPEN; }));
        // One more frame lets the tokens take up their order again after the last dimmer has gone.
        game.Frame();
        EXPECT_FALSE(orders().empty());
        for (const int order : orders()) EXPECT_GT(order, counter);
        Play("quit\nstart");
    }

    // These coins come out of the menu itself, so they have to stay above the counter while the
    // menu is open; the hotel's bills below are held to the same.
    Play("tap **/home_*\nwait 1\ntap **/menu_cn*/granpa\nexpect heard COIN");
    EXPECT_FALSE(orders().empty());
    for (const int order : orders()) EXPECT_GT(order, counter);
    Play("back\nwait 3\ntap **/HotelManager/hotel_*\ntap **/room_1/pay_bag*\nexpect heard COINS");
    EXPECT_FALSE(orders().empty());
    for (const int order : orders()) EXPECT_GT(order, counter);
}

// The farm's confetti and smoke, too; its level-up banner, at the scene's top, stands over every screen.
TEST_F(RewardTest, FarmEffectsAreDrawnUnderOpenScreensAndTheLevelUpOverThem) {
    const auto orders = [](const Effect& effect) { return DrawnOrders(effect.object()); };
    Start("set LEVEL 30");
    Object& plot = *game.Find("Manager/facility0").at(0);
    // The confetti is there before the screen opens and the smoke starts after it. Both belong to
    // the plot, whereas the banner hangs on the scene's root.
    const Ref<Effect> confetti = Effect::Run("Prefab/effect_paper", plot.WorldPosition(), plot);
    Play("include workers/open.steps");
    const Ref<Effect> banner = Effect::Run("Prefab/effect_levelup", {0, 0}, SceneRoot());
    const Ref<Effect> smoke = Effect::Run("Prefab/effect_trash", plot.WorldPosition(), plot);
    const int screen = game.Find("**/worker_cn*/pixel_black").at(0)->Get<Renderer>().order;
    // The highest part of a farm effect is compared with the screen, and the lowest part of the
    // banner, so no piece may stray to the other side.
    EXPECT_LT(std::ranges::max(orders(*confetti)), screen);
    EXPECT_LT(std::ranges::max(orders(*smoke)), screen);
    EXPECT_GT(std::ranges::min(orders(*banner)), screen);
}

// The dice board's farm square hangs a card over the board, and its coins and stars spring out over that
// card.
TEST_F(RewardTest, TheFarmCardsRewardsFlyOutOverIt) {
    Play(
        "include dice/by_the_farm.steps\ntap **/sugoroku_cursor*/left\n"
        "until 2 text **/sugoroku_farm_prompt*/bg/coin/text == 60");
    ASSERT_TRUE(game.Until(3, [this] { return game.Find("effect_*").size() == 2; }));
    // Taking the card's topmost part means the coins and stars have to clear everything drawn on
    // it.
    const int card = std::ranges::max(DrawnOrders(*game.Find("**/sugoroku_farm_prompt*").at(0)));
    for (const Ref<Object>& effect : game.Find("effect_*"))
        EXPECT_GT(effect->Get<ParticleSystem>().order, card) << effect->name;
}

}  // namespace
}  // namespace bm
