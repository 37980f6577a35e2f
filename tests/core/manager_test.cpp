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
    Play("pause\nkill\nexpect COIN == 1\nstart");
    Data::Current().SetCoinCount(2);
    Play("wait 5\nkill\nexpect COIN == 2");
}

TEST_F(ManagerTest, BackWithNothingOpenQuitsAndStampsTheTime) {
    game.Back();
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(game.host().preferences().Find("PREV_SYSTEM_TIME"));
}

TEST_F(ManagerTest, AFarmSwitchStartsEverythingAgainButTheBridge) {
    const Ref<Object> bridge = FindObject("WebMediator");
    Data::Current().SetFarmType(FarmType::RESORT);
    LoadingManager::SetNextScene(LoadingManager::eScene::GAME);
    Play("until 3 shown Manager/bg_1(Clone)\nexpect shown **/home_1(Clone)\nexpect gone **/bg_0(Clone)");
    EXPECT_EQ(Manager::instance->data.coin, 500);
    EXPECT_EQ(MainCamera().background, Color::Bytes(255, 229, 179));
    EXPECT_TRUE(bridge);
    EXPECT_EQ(game.Find("WebMediator").size(), 1u);
}

}  // namespace
}  // namespace bm
