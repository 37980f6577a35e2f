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

// The two prizes in the bubble bob one after the other, each once a second, however long the hint stays.
TEST_F(TutorialTest, TheFirstCoinHintsPrizesKeepTheirDistanceInTime) {
    constexpr double LAG = 0.2;
    constexpr double STEP = 0.1;
    Play("set OPENING 1\nstart");
    const Ref<Object> coin = game.Find("**/feel_coin(Clone)/bg/coin").at(0);
    const Ref<Object> exp = game.Find("**/feel_coin(Clone)/bg/exp").at(0);

    std::vector<float> coin_heights;
    for (double time = 0; time < 6; time += STEP) {
        coin_heights.push_back(coin->position.y);
        game.Wait(STEP);
        if (time + STEP >= LAG) {
            const size_t then = coin_heights.size() - static_cast<size_t>(std::lround(LAG / STEP));
            ASSERT_NEAR(exp->position.y, coin_heights[then], 1e-3) << "at " << time + STEP << " s";
        }
    }
}

// The skip button takes only a press of its own: one held since the white-out leaves the opening at its pace.
TEST_F(TutorialTest, OnlyAPressOnTheSkipButtonSpeedsTheOpeningUp) {
    Play(R"(start
            until 2 tappable **/event_human*
            tap **/event_human*
            tap **/icon_ok
            wait 1
            down 0 0
            move 1 -2.08
            until 3 shown Manager/skip*
            wait 4)");
    ASSERT_EQ(Manager::events->state, StoryState::OPENING) << "at " << LowerName(Manager::events->state);

    Play("up\nwait 0.1\ndown Manager/skip*\nwait 4");
    EXPECT_NE(Manager::events->state, StoryState::OPENING);
    Play("up");
}

}  // namespace
}  // namespace bm
