#include "farm/casher.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "farm/facility.h"
#include "presentation/touch/touch_event.h"
#include "support/game_test.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int PLOTS = 11;

class CasherTest : public GameTest {
protected:
    /// Every plot of a farm open and in the same state, and the edit mode shown.
    void Farm(FacilityState state, FacilityType type, FarmType farm = FarmType::NORMAL) {
        const char* of = farm == FarmType::RESORT ? "_1" : "";
        std::string save = fmt::format(
            "include saves/after_tutorial.save\nset FARM_TYPE {1}\nset RESORT_EVENT 1\nset LEVEL{0} 99\n"
            "set COIN{0} 999999\nset TREE_PLANT{0} 1\n",
            of, Index(farm));
        for (int id = 0; id < Plots(farm); ++id) {
            save += fmt::format(
                "set FACILITY_ENABLE{0}{1} 1\nset FACILITY_STATE{0}{1} {2}\nset FACILITY_TYPE{0}{1} {3}\n",
                id, of, Index(state), Index(type));
        }
        Play(save + "start\ntap **/home_*\ntap **/b_casher\nwait 0.3");
    }

    /// The resort has no eleventh plot.
    static int Plots(FarmType farm) { return farm == FarmType::RESORT ? PLOTS - 1 : PLOTS; }

    static void TapIcon(int id, ConditionCategory category) {
        const Facility::IconIfo* icon = Manager::instance->map->facility_list.at(id)->GetIconInfo(category);
        ASSERT_NE(icon, nullptr) << "plot " << id;
        icon->touch->ClickDown.Raise();
        icon->touch->ClickUp.Raise();
    }

    /// Every panel, balloon and prompt that is open lies wholly on the screen.
    void ExpectOnScreen(const std::string& what) {
        game.Wait(0.3);
        const Rect view = MainCamera().View();
        for (const char* path : {"**/cash_*/bg", "**/cash_*/icons/balloon", "**/buy_prompt*/bg"}) {
            for (const Ref<Object>& part : game.Find(path)) {
                const Rect shown = part->WorldTransform().Apply(part->Get<SpriteRenderer>().LocalBounds());
                EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max))
                    << what << ": " << part->Path();
            }
        }
    }
};

class CasherFarmTest : public CasherTest, public testing::WithParamInterface<FarmType> {};

TEST_P(CasherFarmTest, EveryPlotsFacilityMenusAndTreeListsStayOnTheScreen) {
    Farm(FacilityState::EMPTY, FacilityType::NONE, GetParam());
    for (int id = 0; id < Plots(GetParam()); ++id) {
        TapIcon(id, ConditionCategory::FACILITY);
        for (int category = 1; category <= 4; ++category) {
            Play(fmt::format("tap **/facility{}/**/content/icon{}\nwait 0.3\ntap **/touch_0", id, category));
            ExpectOnScreen(fmt::format("plot {}, category {}", id, category));
            Play("back");
        }
        Play("back\nback\nexpect gone **/cash_*");
    }
    for (int id = 0; id < 8; ++id) {
        TapIcon(id, ConditionCategory::FACILITYITEM);
        Play("wait 0.3\ntap **/tree_0");
        ExpectOnScreen(fmt::format("plot {}, trees", id));
        Play("back\nback\nexpect gone **/cash_*");
    }
}

INSTANTIATE_TEST_SUITE_P(BothFarms, CasherFarmTest, testing::Values(FarmType::NORMAL, FarmType::RESORT));

TEST_F(CasherTest, EveryPlotsAnimalListsStayOnTheScreen) {
    Farm(FacilityState::ACTIVE, FacilityType::GRAZE_1);
    for (int id = 0; id < PLOTS; ++id) {
        TapIcon(id, ConditionCategory::FARMANIMAL);
        Play("wait 0.3\ntap **/cash_add_sub_animal/icon_4\nwait 0.3\ntap **/character_0");
        ExpectOnScreen(fmt::format("plot {}, animals", id));
        Play("back\nback\nexpect gone **/cash_*");
    }
}

}  // namespace
}  // namespace bm
