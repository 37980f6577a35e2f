#include "farm/wild/wild_animal.h"

#include "core/data/saved.h"
#include "core/manager.h"
#include "engine/engine.h"
#include "story/event.h"
#include "support/game_test.h"

namespace bm {
namespace {

using WildAnimalTest = GameTest;

/// The frame in which the farm is switched still plays the farm that is loaded, to its end.
TEST_F(WildAnimalTest, OneThatComesAsTheFarmIsSwitchedIsAVisitorOfTheFarmItCameTo) {
    const int refused = saved::RefusedCount();
    Play(
        "include saves/after_tutorial.save\nset LEVEL 2\n"
        "set WILD_ANIMAL_VISIT_TIME_0 now-29\nstart\nwait 0.8");
    Event::ChangeFarm(FarmType::RESORT);
    game.Frame(Engine::LONGEST_FRAME);  // The walker's visit falls due, and then the resort loads.
    Play("until 2 shown Manager/bg_1(Clone)\nexpect WILD_ANIMAL_TYPE_0_0 == 0");

    Event::ChangeFarm(FarmType::NORMAL);
    Play("until 2 shown Manager/bg_0(Clone)\nexpect shown Manager/wolf_1");
    EXPECT_EQ(saved::RefusedCount(), refused) << saved::LastRefused();
}

}  // namespace
}  // namespace bm
