#include <set>

#include "core/data/data.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "presentation/touch/touch_event.h"
#include "support/game_test.h"
#include "world/worker/map_info.h"

namespace bm {
namespace {

using WorkerTest = GameTest;

TEST_F(WorkerTest, PacesEveryOpenCellOfItsPlaceAndNoOther) {
    using enum WorkPlace;
    const std::tuple<WorkPlace, FarmType, std::set<int>> cases[]{
        {FACILITY_4, FarmType::NORMAL, {0, 5, 10, 11, 12, 13}},
        {FACILITY_7, FarmType::NORMAL, {4, 9, 11, 12, 13, 14}},
        {FACILITY_10, FarmType::NORMAL, {11, 12, 13}},
        {FACILITY_4, FarmType::RESORT, {11, 12, 13}},
        {HOTEL, FarmType::RESORT, {0, 1, 2, 3}},
    };
    Play("start");
    for (const auto& [place, farm, open] : cases) {
        const WorkerMapInfo grid(place, farm);
        std::set<int> visited;
        for (int step = 0, cell = grid.RandomCell(); step < 1000; ++step)
            visited.insert(cell = grid.GetNext(cell));
        EXPECT_EQ(visited, open) << LowerName(place);
    }
}

TEST_F(WorkerTest, BackKeyLowersTheRowOfTheLevelUpPromptAlthoughAnotherWasSelectedSince) {
    const auto order = [](const std::string& row) {
        return SceneRoot()
            .Get<SpriteRenderer>("Manager/OfficeManager/worker_cn(Clone)/" + row + "/card")
            .order;
    };
    Play(R"(include workers/staff.save
            set COIN 100
            set WORKER_LEVEL0 1
            start
            tap **/home_*
            wait 0.3
            tap **/b_worker
            tap **/worker1
            wait 0.5)");
    const int resting = order("worker1");

    // A new hire is selected half a second later, here behind the first worker's prompt.
    Play(R"(tap **/worker2
            tap **/icon_ok
            tap **/worker_select_left*/button
            until 1 shown **/worker_select_right*)");
    EXPECT_GT(order("worker1"), resting);
    Play("back");
    EXPECT_EQ(order("worker1"), resting);
    EXPECT_EQ(order("worker2"), resting);
}

// The prompt's dimmer keeps a finger off the button; a press that got through must still not stack prompts.
TEST_F(WorkerTest, TheLevelUpButtonOpensOnePromptAndNoneAtFourStars) {
    Play(R"(include workers/staff.save
            set COIN 10000
            set WORKER_LEVEL0 3
            start
            include workers/select_first.steps)");
    TouchEvent& button = game.Find("**/worker_select_left*/button").front()->Get<TouchEvent>();
    button.ClickUp.Raise();
    button.ClickUp.Raise();
    EXPECT_EQ(game.Find("**/worker_lv_prompt*").size(), 1u);

    Play("tap **/ok_button");
    button.ClickUp.Raise();
    Play("expect heard BEEP\nexpect gone **/worker_lv_prompt*");
    EXPECT_EQ(Data::Current().worker_data.worker_level[0], 4);
    EXPECT_EQ(Data::Current().coin, 10000 - 3 * 40);  // Charged once, by the three stars in all.
}

/// On a phone's small screen the video window of every special worker stands wholly on the screen and clear
/// of the special rows, so that the worker it is about stays in sight.
class VideoWindowTest : public GameTest {
protected:
    VideoWindowTest() : GameTest({.size = {360, 640}}) {}
};

TEST_F(VideoWindowTest, StandsOnTheScreenAboveTheSpecialRows) {
    const auto area = [](const std::string& path) {
        const Object& object = *SceneRoot().Find(path);
        return object.WorldTransform().Apply(Rect::Around({0, 0}, *object.Get<SpriteRenderer>().size));
    };
    Play(R"(include workers/staff.save
            set RESORT_EVENT 1
            set LEVEL 20
            start
            tap **/home_*
            wait 0.3
            tap **/b_worker
            wait 0.5)");
    const std::string menu = "Manager/OfficeManager/worker_cn(Clone)/";
    const Rect specials = area(menu + "special_bg");
    const Rect view = MainCamera().View();
    for (int row = 9; row <= 13; ++row) {
        const std::string name = "worker" + std::to_string(row);
        Play("tap **/" + name + "\nwait 0.5");
        const Rect window = area(menu + name + "/worker_ad_prompt(Clone)/bg");
        EXPECT_GT(window.min.y, specials.max.y) << name;
        EXPECT_GT(window.min.x, view.min.x) << name;
        EXPECT_LT(window.max.x, view.max.x) << name;
        EXPECT_LT(window.max.y, view.max.y) << name;
        Play("back");
    }
}

}  // namespace
}  // namespace bm
