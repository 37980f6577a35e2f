/*
 * Drives the playtest command language and the game harness behind it, and checks both the answers
 * and the refusals. Command lines go through Answer, which turns a result or an exception into one
 * string, so that success and failure are compared alike. Other tests act on game directly, to
 * find objects by path, tap, wait, or kill the game. Objects under test are added to the running
 * scene in front of the game's own, so Start has to come before AddButton. The last test needs the
 * audio device and passing time but no running game.
 */
#include <gmock/gmock.h>

#include "engine/anim/sequence.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "presentation/touch/touch_event_rect.h"
#include "presentation/touch/touch_manager.h"
#include "support/faults.h"
#include "support/game_test.h"

namespace bm {
namespace {

using testing::HasSubstr;

class PlaytestTest : public GameTest {
protected:
    // Tests call this themselves, since AnswersAndRefusals sets keys first and a set is refused
    // once the game runs.
    void Start() { Play("include saves/after_tutorial.save\nstart"); }

    // Makes a new Interpreter for the line, so whatever one line leaves for the next is held in
    // game. A command with nothing to report answers "{}".
    std::string Answer(std::string_view line) {
        try {
            return Json::Object(Interpreter(game).Run(line).value()).text();
        } catch (const std::runtime_error& error) {
            return std::string("error: ") + error.what();
        }
    }

    /// A unit square, nearer than anything of the game's.
    static TouchEvent& AddButton(std::string name, Vec3 place) {
        Object& button = SceneRoot().AddChild(std::move(name));
        // Subtracting 1000 from z brings the button nearer while place still orders the buttons
        // among themselves: a place with z -1 lies in front of one with z 0.
        button.position = place - Vec3{0, 0, 1000};
        button.Add<Collider>().size = {1, 1};
        return button.Add<TouchEvent>();
    }
};

TEST_F(PlaytestTest, AnswersAndRefusals) {
    // The rows share one game, so their order counts. C is set to the current time less 600 s;
    // turning the clock back 601 s and then waiting 1 s brings now to that same moment, as -601 +
    // 1 = -600.
    const std::pair<const char*, const char*> CONVERSATION[] = {
        {"set A 12  # a comment", "{}"},
        {"get A", R"({"value":12})"},
        {R"(set B "1 # \"2\"\n")", "{}"},
        {"get B", R"({"value":"1 # \"2\"\n"})"},
        {"get C", R"({"value":null})"},
        {"set C now-600", "{}"},
        {"get C", R"({"value":"639080439000000000"})"},
        {"clock -601", "{}"},
        {"wait 1", "{}"},
        {"expect C == now", "{}"},
        {"expect A > 9", "{}"},
        {"expect A < 9", "error: A is 12"},
        {"expect D != 1", "error: D is missing"},
        {"until 2 A == 1", "error: after 2 s, A is 12"},
        {"expect A = 12", "error: \"=\" is not a comparison"},
        {"wait 1 2", "error: expected the end of the line, not \"2\""},
        {"wait soon", "error: expected a number, not \"soon\""},
        {"tap 0 0", "error: the game is not running"},
        {"start", "{}"},
        {"set A 1", "error: a key cannot be set while the game is running"},
    };
    for (const auto& [line, answer] : CONVERSATION) EXPECT_EQ(Answer(line), answer) << line;
}

TEST_F(PlaytestTest, PathsMatchActiveObjectsOnce) {
    Start();
    Object& top = SceneRoot().AddChild("top one");
    top.AddChild("leaf1").AddChild("leaf2").Add<CustomText>().SetText("1,200");
    top.AddChild("leaf3").SetActive(false);

    const std::pair<const char*, std::size_t> COUNTS[] = {
        {"top one", 1}, {"top", 0}, {"top*/**", 3}, {"top*/*", 1}, {"**/top*/**/**/l*f*", 2}, {"leaf1", 0}};
    for (const auto& [path, count] : COUNTS) EXPECT_EQ(game.Find(path).size(), count) << path;
    EXPECT_EQ(Answer(R"(expect text top one/**/leaf2 == "1,200")"), "{}");
    EXPECT_EQ(Answer(R"(expect text top one/** == "5")"), R"(error: the text is "1,200")");
}

TEST_F(PlaytestTest, TapFindsTheUncoveredPartOrSaysWhatIsInTheWay) {
    Start();
    int taps = 0;
    TouchEvent& button = AddButton("button", {0, 0, 0});
    button.ClickUp.Add(&button, [&] { ++taps; });
    // Both squares are one unit wide, so the shift of 0.1 leaves a strip 0.1 wide at the button's
    // left edge, and Tap has to find it.
    Object& cover = AddButton("cover", {0.1f, 0, -1}).object();
    game.Tap("button");
    EXPECT_EQ(taps, 1);

    cover.position.x = 0;
    EXPECT_EQ(Answer("tap button"), "error: button is covered by cover");
    cover.position.x = 9;
    EXPECT_EQ(Answer("tap cover"), "error: cover is off the screen");
    // The cover is now out of the way, so the whitelist is the one obstacle left to report.
    FindActive<TouchManager>()->SetSpecificEnabled(true);
    EXPECT_EQ(Answer("tap button"), "error: button is not on the whitelist");

    Object& strip = SceneRoot().AddChild("strip");
    // At 20 units the strip is far wider than the view, and the whitelist is still on; it has to
    // count as tappable all the same.
    strip.Add<RectTransform>().size = {20, 1};
    strip.Add<TouchEventRect>().SetCamera(MainCamera());
    EXPECT_TRUE(game.IsTappable("strip"));
}

TEST_F(PlaytestTest, AFaultFailsItsCommand) {
    Start();
    TouchEvent& button = AddButton("button", {0, 0, 0});
    // Using the empty Ref faults inside the callback, while the tap is being handled, and the
    // tap's answer has to carry that fault.
    button.ClickUp.Add(&button, [] { Ref<Object>()->SetActive(true); });
    EXPECT_THAT(Answer("tap button"), HasSubstr("the game faulted: use of an empty handle"));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(PlaytestTest, LegibleFindsSmallWritingAndWindowsAtTheEdgeOnceTheyHaveSettled) {
    Start();
    EXPECT_EQ(Answer("legible 0.3"), "{}");

    // At 540x960 a world unit is about 208 pixels, so capitals of 0.055 are 8 pixels high.
    Object& note = SceneRoot().AddChild("note");
    CustomText& text = note.Add<CustomText>();
    text.SetText("Hello");
    text.size = 0.055f;
    EXPECT_THAT(Answer("legible 0.3"), HasSubstr("\"Hello\" at note is 8.0 px high in its capitals"));
    // In proportion to the 8 pixels at 0.055, this size gives about 10.2, which passes.
    text.size = 0.07f;
    EXPECT_EQ(Answer("legible 0.3"), "{}");

    Object& window = SceneRoot().AddChild("window");
    SpriteRenderer& panel = window.Add<SpriteRenderer>();
    panel.sprite = BakedAssets().sprites().Find("ui/kit/panel");
    // The panel is centred, so the missing 0.04 leaves 0.02 on either side.
    panel.size = Vec2(MainCamera().View().Size().x - 0.04f, 0.5f);
    EXPECT_THAT(Answer("legible 0.3"),
                HasSubstr("ui/kit/panel at window comes within 0.020 of the screen's edge"));

    // What grows or slides into place is judged once it is there, and what shows in one look only is not.
    text.size = 0.04f;
    // All of this falls within the 0.3 s that legible watches. At 0.15 s the panel's margin grows
    // from 0.02 to 0.07 and the note becomes large enough. At 0.25 s a text that is too small
    // appears, too late to be seen in more than one look.
    Sequence(window)
        .Interval(0.15f)
        .Call([&] {
            panel.size->x -= 0.1f;
            text.size = 0.07f;
        })
        .Interval(0.1f)
        .Call([] {
            CustomText& flash = SceneRoot().AddChild("flash").Add<CustomText>();
            flash.SetText("Bye");
            flash.size = 0.04f;
        });
    EXPECT_EQ(Answer("legible 0.3"), "{}");
}

TEST_F(PlaytestTest, KillLosesOnlyWhatWasNotCommitted) {
    Start();
    game.host().preferences().Set("EARLY", 1);
    // The wait leaves time for a commit, which takes in EARLY. LATE is set with no time passing
    // before the kill, so it is lost.
    game.Wait(5);
    game.host().preferences().Set("LATE", 1);
    game.Kill();
    EXPECT_TRUE(game.host().preferences().Find("EARLY"));
    EXPECT_FALSE(game.host().preferences().Find("LATE"));
}

TEST_F(PlaytestTest, VoicesLastAsLongAsTheirFiles) {
    VirtualAudio& audio = game.host().audio();
    const auto click = audio.Play("click", 1, false);
    const auto music = audio.Play("bgm_field", 1, false);
    const auto loop = audio.Play("click", 1, true);
    EXPECT_TRUE(audio.IsPlaying(click));
    game.Wait(5);
    EXPECT_FALSE(audio.IsPlaying(click));
    EXPECT_TRUE(audio.IsPlaying(music));
    // Now 605 s have passed since the voices began, longer than the music's file; the looping
    // click goes on.
    game.Wait(600);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(loop));
}

}  // namespace
}  // namespace bm
