/*
 * Runs the progress bar in its three modes, a loop on the wall clock, a single fill and the silo's
 * timer, and reads the result from the bar's scale and the frame's colour. The clock command moves
 * the wall clock without a wait, which tells apart the modes that follow it.
 */
#include "presentation/progress.h"

#include "engine/draw/renderer.h"
#include "presentation/hud_test.h"

namespace bm {
namespace {

class ProgressTest : public HudTest {
protected:
    void SetUp() override {
        Start();
        bar = Instantiate("Prefab/progress_1").Get<Progress>();
    }
    float Fill() const { return bar->object().Child("frame/bar").scale.x; }
    // The alpha must be exactly 1, so a bar in the middle of a fade does not count as visible.
    bool Visible() const {
        const auto& frame = bar->object().Get<SpriteRenderer>("frame");
        return frame.enabled && frame.color.a == 1;
    }

    Ref<Progress> bar;
    int calls = 0;
    const Callback count = [this] { ++calls; };
};

TEST_F(ProgressTest, ALoopFollowsTheWallClockAndItsOwnerMayDestroyIt) {
    bar->Loop(Clock::Now(), 600, [this] {
        count();
        // The bar is gone once this has run, so what follows may look at calls but not at bar.
        Destroy(bar);
    });
    bar->SetTextVisibility(true);
    // 300 of 600 s are left, and after another 0.1 s the text has dropped to 04:59.
    Play("clock 300\nwait 0.1\nexpect text *progress_1*/text == \"04:59\"");
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    EXPECT_EQ(calls, 0);
    bar->ChangeEndTime(2);
    Wait(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProgressTest, AHiddenLoopRunsOnAndCanBeShownAgain) {
    bar->Loop(Clock::Now(), 5, count);
    EXPECT_FALSE(Visible());
    bar->Show();
    bar->Hide(1);
    Wait(0.9f);
    EXPECT_TRUE(Visible());
    Wait(6);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(calls, 1);
    bar->Show();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Fill(), 1);
}

TEST_F(ProgressTest, ShowingAFadingLoopKeepsItUp) {
    bar->Loop(Clock::Now(), 600, count);
    bar->Show();
    bar->Hide(1);
    Wait(0.5f);
    bar->Show();
    Wait(3);
    EXPECT_TRUE(Visible());
}

TEST_F(ProgressTest, AClockSetBackBeforeTheStartEndsTheLoop) {
    bar->Loop(Clock::Now(), 600, count);
    Play("clock -0.5\nwait 0.1");
    EXPECT_EQ(calls, 0);
    // The first step left the clock about 0.4 s before the start, which the loop puts up with;
    // this one takes it past 2 s.
    Play("clock -2\nwait 0.1");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Fill(), 1);
}

TEST_F(ProgressTest, AOnceBarFillsAndRemovesItself) {
    bar->Once(0.3f, 1, 0.5f, 2);
    Wait(0.25f);
    // Halfway through the 0.5 s fill from 0.3 to 1, which is 0.3 + 0.35 = 0.65.
    EXPECT_NEAR(Fill(), 0.65f, 0.03f);
    Wait(2.7f);
    EXPECT_TRUE(Visible());
    Wait(0.5f);
    EXPECT_FALSE(bar);
}

TEST_F(ProgressTest, TheSiloTimerWaitsForVideosAndIsSavedOnPause) {
    bar->SiloTimer(50, 60, count);
    Wait(2);
    Manager::instance->playing_ad = true;
    // These 20 s must not count: 50 + 2 gives the 52 that is saved, and 8 more reach 60.
    Wait(20);
    Manager::instance->playing_ad = false;
    Play("pause\nresume");
    EXPECT_NEAR(data().sailo_data.speed_up_time, 52, 0.1f);
    Wait(8);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace bm
