#include "farm/wild/wild_animal.h"

#include <glm/geometric.hpp>

#include "core/data/saved.h"
#include "core/manager.h"
#include "engine/engine.h"
#include "story/event.h"
#include "support/game_test.h"
#include "world/map.h"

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

/// However the turns of the others fall, a walker's first step in is a whole step, as long as any other.
TEST_F(WildAnimalTest, AWalkerGlidesEvenlyOntoTheFirstSquareOfItsWayIn) {
    Play("include saves/after_tutorial.save\nstart\nwait 0.5");
    Map& map = *Manager::instance->map;
    map.GoToFarm(WildAnimalType::WOLF_1, 0, true);
    const WildAnimal& wolf = *FindActive<WildAnimal>();
    const Vec2 from = wolf.object().position;
    const Vec2 to = map.GetFieldPos(wolf.current_index, wolf.place);
    ASSERT_GT(glm::distance(from, to), 0.1f);

    // Frame by frame, since the others' turns may fall anywhere in it.
    constexpr int FRAMES = Character::SPEED_NORMAL * 60;
    const float tolerance = glm::distance(from, to) / FRAMES / 2;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        game.Frame(1.0 / 60);
        const Vec2 along = from + (to - from) * (static_cast<float>(frame) / FRAMES);
        ASSERT_LT(glm::distance(Vec2(wolf.object().position), along), tolerance) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace bm
