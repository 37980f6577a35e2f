/*
 * Runs the whole game by script and checks what start-up, pausing, quitting and a farm switch
 * leave behind in the stored keys and in the scene. Tests on the first fixture begin with a game
 * already started and its two opening keys set. The last test instead starts from an empty store,
 * once for each farm, and compares everything that was stored.
 */
#include "core/manager.h"

#include "core/loading_manager.h"
#include "engine/scene/camera.h"
#include "support/game_test.h"

namespace bm {
namespace {

class ManagerTest : public GameTest {
protected:
    ManagerTest() { Play("set OPENING 1\nset FIRST_COIN 1\nstart"); }
};

TEST_F(ManagerTest, PausingSavesAndSoDoesPlayingOn) {
    Data::Current().SetCoinCount(1);
    // The key is read after the kill, so the pause itself must have stored the 1.
    Play("pause\nkill\nexpect COIN == 1\nstart");
    Data::Current().SetCoinCount(2);
    // Without a pause, five seconds of play must be enough to store the 2.
    Play("wait 5\nkill\nexpect COIN == 2");
}

TEST_F(ManagerTest, BackWithNothingOpenQuitsAndStampsTheTime) {
    game.Back();
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(game.host().preferences().Find("PREV_SYSTEM_TIME"));
}

TEST_F(ManagerTest, AFarmSwitchStartsEverythingAgainButTheBridge) {
    // The Ref turns false once its object is destroyed. Together with the count of one at the end,
    // it tells a bridge that survived from one that was built anew.
    const Ref<Object> bridge = FindObject("WebMediator");
    Data::Current().SetFarmType(FarmType::RESORT);
    LoadingManager::SetNextScene(LoadingManager::eScene::GAME);
    // The loading scene stays for a second, however quickly the game is built.
    Play("wait 0.95\nexpect shown LoadingManager\nexpect gone Manager");
    // With 0.95 s already gone, this short limit means that the resort appears at about one
    // second.
    Play("until 0.1 shown Manager/bg_1(Clone)\nexpect shown **/home_1(Clone)\nexpect gone **/bg_0(Clone)");
    EXPECT_EQ(Manager::instance->data.coin, 500);
    EXPECT_EQ(MainCamera().background, Color::Bytes(255, 229, 179));
    EXPECT_TRUE(bridge);
    EXPECT_EQ(game.Find("WebMediator").size(), 1u);
}

using FreshGameTest = GameTest;

/// Defaults are read, not written: a fresh farm stores only what the start-up decides.
TEST_F(FreshGameTest, EachFarmStartsFromItsDefaults) {
    using Values = platform::Preferences::Values;
    struct Case {
        std::string_view script;
        Values keys;
        std::tuple<int, int, int, int, int, int, bool, int> farm;  // level, coins, shop, hotel, silo, grass,
                                                                   // trees, plot 10
    };
    const Values resort_album{
        {"ALBUM_DISP0_1", 1}, {"ALBUM_DISP1_1", 1}, {"ALBUM_DISP2_1", 1}, {"ALBUM_DISP3_1", 1}};
    Values normal = resort_album, resort = resort_album;
    // ALBUM_DISP0 starts at 1 and the other three at 0. The resort's own keys are just those that
    // its script sets.
    normal.insert({{"ALBUM_DISP0", 1}, {"ALBUM_DISP1", 0}, {"ALBUM_DISP2", 0}, {"ALBUM_DISP3", 0}});
    resort.insert({{"OPENING", 1}, {"FIRST_COIN", 1}, {"FARM_TYPE", 1}});
    const Case cases[] = {
        {"start\nwait 1", normal, {1, 180, 1, 0, 1, 2, false, 0}},
        {"set OPENING 1\nset FIRST_COIN 1\nset FARM_TYPE 1\nstart\nwait 1",
         resort,
         {1, 500, 1, 1, 1, 2, true, -1}},
    };
    for (const Case& fresh : cases) {
        SCOPED_TRACE(fresh.script);
        Play(fresh.script);
        // The whole store is compared, so a default that gets written back fails the test as
        // surely as a missing key.
        EXPECT_EQ(game.host().preferences().values(), fresh.keys);
        const Data& farm = Manager::instance->data;
        EXPECT_EQ(std::tuple(farm.level, farm.coin, farm.store_data.level, farm.hotel_data.level,
                             farm.sailo_data.level, farm.sailo_data.grass_stock, farm.tree_plant,
                             farm.facility_data[10].enabled),
                  fresh.farm);
        EXPECT_EQ(
            std::tuple(farm.exp, farm.sale_ticket, farm.silo_item, farm.sugoroku_data.dice_remind_count),
            std::tuple(0, 1, 1, 3));
        EXPECT_FALSE(farm.worker_data.IsExist());
        // The game is ended before the store is emptied, so the next farm starts from nothing.
        Play("kill");
        game.host().preferences().DeleteAll();
    }
}

}  // namespace
}  // namespace bm
