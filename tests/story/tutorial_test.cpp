#include "core/manager.h"
#include "story/event.h"
#include "support/game_test.h"

namespace bm {
namespace {

using TutorialTest = GameTest;

// The arrow's places are fixed in the story, its targets' in other screens' templates: they must agree.
TEST_F(TutorialTest, APlayerWhoOnlyTouchesWhatTheArrowPointsAtGetsThrough) {
    constexpr Vec2 BELOW_THE_TIP{0, -0.18f};
    constexpr int PATIENCE = 400;
    Play(R"(start
            until 2 tappable **/event_human*
            tap **/event_human*
            tap **/icon_ok
            include story/skip_to_tutorial.steps)");

    for (int look = 0; look < PATIENCE && Manager::events->state != StoryState::NONE; ++look) {
        for (const Ref<Object>& arrow : game.Find("**/notice(Clone)"))
            game.Tap(arrow->WorldPosition() + BELOW_THE_TIP);
        game.Wait(0.25);
    }
    ASSERT_EQ(Manager::events->state, StoryState::NONE) << "stuck at " << LowerName(Manager::events->state);
    Play("expect OPENING == 1");
}

}  // namespace
}  // namespace bm
