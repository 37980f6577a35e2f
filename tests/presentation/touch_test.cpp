/*
 * Sends pointer strokes through a real engine and a TouchManager and compares the events that
 * reach each listener, written as words in the fixture's journal. Button and Listen attach the
 * words, and Stroke plays the points and returns what was noted. The later tests use the same
 * engine for a masked button, a rectangle, a scrolling list and a layout that depends on the
 * window size.
 */
#include <fmt/core.h>

#include "presentation/fix_ui.h"
#include "presentation/touch/contents_scroller.h"
#include "presentation/touch/touch_event_rect.h"
#include "presentation/touch/touch_manager.h"
#include "support/engine_test.h"

namespace bm {
namespace {

struct Touch : EngineTest {
    TouchManager& manager = SceneRoot().AddChild("Manager").Add<TouchManager>();

    TouchEvent& Button(const std::string& name, Vec3 position, int order = 0) {
        // The collider decides where a touch lands, while the order of the child sprite settles
        // which of two buttons at the same depth is in front.
        Object& button = Make(fmt::format(
            R"(<collider size="0.5"/><TouchEvent/><object name="face" sprite="" order="{}"/>)", order));
        button.position = position;
        return Listen(button.Get<TouchEvent>(), name);
    }
    template <class Receiver>
    Receiver& Listen(Receiver& touch, const std::string& name) {
        touch.ClickDown.Add(touch, Note(name + "_down"));
        touch.ClickMove.Add(touch, Note(name + "_move"));
        touch.ClickUp.Add(touch, Note(name + "_up"));
        return touch;
    }
    std::string Stroke(std::initializer_list<Vec2> points) {
        // Each point lasts one frame, so the first can only give a press and the later ones moves.
        // Reading the journal also empties it, which keeps strokes independent of each other.
        for (const Vec2 point : points) Hold(point);
        Release();
        Frame();
        return Journal();
    }
};

TEST_F(Touch, MovesGoToWhateverIsUnderThePointerAndAReleaseOnlyToThePressed) {
    const Vec2 a{-1, 0}, b{1, 0}, ground{0, 0};
    Button("a", {a, 0});
    Button("b", {b, 0});
    // The release happens over b, which was not pressed, so neither button hears an up.
    EXPECT_EQ(Stroke({a, b}), "a_down b_move");
    EXPECT_EQ(Stroke({a, ground, a}), "a_down a_move a_up");
    // A stroke that starts on empty ground presses nothing, so there is no down or up, only moves.
    EXPECT_EQ(Stroke({ground, a, b}), "a_move b_move");
}

TEST_F(Touch, TheNearestVisibleColliderWinsAndBlocksEvenWhenRefused) {
    TouchEvent& near = Button("near", {0, 0, -1});
    TouchEvent& high = Button("high", {0, 0, 0}, 5);
    Button("low", {0, 0, 0}, 4);
    EXPECT_EQ(Stroke({{0, 0}}), "near_down near_up");

    manager.AddSpecific(high);
    manager.SetSpecificEnabled(true);
    // Only high is admitted now, but near still lies in front and takes the hit, so nobody is
    // told.
    EXPECT_EQ(Stroke({{0, 0}}), "");
    near.SetEnabled(false);
    EXPECT_EQ(Stroke({{0, 0}}), "high_down high_up");

    manager.SetSpecificEnabled(false);
    high.object().layer = Layer::EVENT;
    // The camera no longer draws the layer of high, so the touch passes through to low.
    MainCamera().culling_mask = MaskOf(Layer::DEFAULT);
    EXPECT_EQ(Stroke({{0, 0}}), "low_down low_up");
}

TEST_F(Touch, AMaskLimitsWhatCanBeHit) {
    Button("a", {0, 0, 0}).object().SetParent(Make(R"(<mask size="0.2"/>)"));
    // The point 0.2 is within the button's half width of 0.25 but outside the mask's half width of
    // 0.1.
    EXPECT_EQ(Stroke({{0.2, 0}}), "");
    EXPECT_EQ(Stroke({{0.05, 0}}), "a_down a_up");
}

TEST_F(Touch, ARectangleCancelsAfterEveryContact) {
    auto& area = Listen(Make(R"(<rect size="1"/><TouchEventRect/>)").Get<TouchEventRect>(), "r");
    area.ClickCancel.Add(area, Note("cancel"));
    area.SetCamera(MainCamera());
    const Vec2 inside{0, 0}, outside{1, 0};
    EXPECT_EQ(Stroke({inside}), "r_down r_up cancel");
    EXPECT_EQ(Stroke({outside, inside}), "r_move cancel");
    EXPECT_EQ(Stroke({inside, outside}), "r_down cancel");
}

TEST_F(Touch, ADragListOverscrollsALittleAndBouncesBack) {
    Object& strip = Make(R"(<rect size="11 1"/><TouchEventRect/><ContentsScroller/>)");
    auto& list = strip.Get<ContentsScroller>();
    list.Init();
    list.right_end_pos.x = 1;
    list.parts_right.x = 3;
    // The list may travel from 0 to 1 - 3 = -2 and overshoot either end by 0.3. The position
    // carries over between cases: the third drag starts at -1, would reach -3, is held at -2.3 and
    // settles at -2.
    const struct { float drag, furthest, rest; } cases[] = {{1, 0.3f, 0}, {-1, -1, -1}, {-2, -2.3f, -2}};
    for (const auto& [drag, furthest, rest] : cases) {
        Stroke({{0, 0}, {drag, 0}});
        Run(0.05f);
        EXPECT_NEAR(strip.position.x, furthest, 0.01);
        Run(1);
        EXPECT_FLOAT_EQ(strip.position.x, rest);
    }
}

TEST_F(Touch, TheLayoutFollowsTheScreen) {
    Object& badge = SceneRoot().AddChild("badge");
    badge.position.z = -3;
    Make(R"(<FixUI><pin object="badge" at="1 1"/><shrink objects="badge" reference="1080 1920"/></FixUI>)")
        .Get<FixUI>()
        .Init();
    const struct {
        Vec2 window, corner;
        // The tall window is narrower than the 9:16 reference, so the badge shrinks to 1920 / 2340
        // = 0.82. In the wide one the corner stops at x = 0.75 * 2.31 = 1.733 instead of following
        // the window's edge, and the badge is not enlarged.
        float scale;
    } cases[] = {
        {{540, 960}, {1.3, 2.31}, 1}, {{1080, 2340}, {1.3, 2.815}, 0.82f}, {{1920, 1080}, {1.733, 2.31}, 1}};
    for (const auto& [window, corner, scale] : cases) {
        MainCamera().window_size = window;
        Frame();
        EXPECT_NEAR(badge.position.x, corner.x, 0.002);
        EXPECT_NEAR(badge.position.y, corner.y, 0.002);
        EXPECT_NEAR(badge.scale.x, scale, 0.002);
        EXPECT_EQ(badge.position.z, -3);
    }
}

}  // namespace
}  // namespace bm
