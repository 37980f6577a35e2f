/*
 * Takes videos through loading and playing on a Manager that stands alone, either with no native
 * side or with one that answers as scripted. The outcomes string records what the callbacks were
 * told, and State shows how far the load has come. Time moves only when a test calls Run, so the
 * states in between can be checked too.
 */
#include "core/core_test.h"
#include "core/manager.h"
#include "core/web_mediator.h"

namespace bm {
namespace {

using Behaviour = ScriptedNative::Behaviour;

/// The root is never woken, so no feature of the game asks for videos behind the test's back.
class VideoTest : public CoreTest {
protected:
    // The member root is built before this body runs, so it can already be made the current
    // instance here.
    VideoTest() : CoreTest({.native = true}) { Manager::instance = root; }

    void Play() {
        root.PlayVideo([this] { outcomes += "paid "; }, [this] { outcomes += "failed "; });
    }
    VideoState State() const { return root.load_video.state; }
    void Behave(Behaviour behaviour) { host.scripted_native().behaviour = behaviour; }

    Manager& root =
        static_cast<Manager&>(SceneRoot().AddChild("Manager").Attach(std::make_unique<Manager>()));
    std::string outcomes;
};

TEST_F(VideoTest, WithoutANativeSideEveryVideoLoadsAndIsWatched) {
    WebMediator::Install(true);
    // The scripted answer must have no effect, as no native side is asked.
    Behave(Behaviour::EEA);
    EXPECT_FALSE(WebMediator::IsEEA());
    EXPECT_TRUE(root.LoadVideo());
    EXPECT_EQ(State(), VideoState::LOAD_COMPLETED);

    // The reward callback asks for the next video, which is why one is loaded again at the end.
    root.PlayVideo([&] { root.LoadVideo(); }, nullptr);
    Run(0.05);
    EXPECT_TRUE(root.playing_ad);
    // No load is accepted while a video plays, which here lasts between 0.05 and 0.15 s.
    EXPECT_FALSE(root.LoadVideo());
    Run(0.1);
    EXPECT_FALSE(root.playing_ad);
    EXPECT_EQ(State(), VideoState::LOAD_COMPLETED);
}

TEST_F(VideoTest, FollowsEachNativeAnswer) {
    WebMediator::Install(false);
    Behave(Behaviour::OFFLINE);
    EXPECT_FALSE(root.LoadVideo());
    EXPECT_EQ(State(), VideoState::NONE);

    for (const auto& [behaviour, loaded] :
         {std::pair{Behaviour::FAIL_LOAD, VideoState::NONE}, {Behaviour::OK, VideoState::LOAD_COMPLETED}}) {
        Behave(behaviour);
        EXPECT_TRUE(root.LoadVideo());
        // Asking again during a load also returns true but sends nothing: four calls make two
        // loads.
        EXPECT_TRUE(root.LoadVideo());
        EXPECT_EQ(State(), VideoState::LOADING);
        Run(5);
        EXPECT_EQ(State(), loaded);
    }
    EXPECT_EQ(host.scripted_native().loads, 2) << "a second request while one is on its way";
    // The first pass plays the video loaded above and fails. The second begins with none loaded,
    // so Play has to load one first, and then it pays.
    for (const Behaviour behaviour : {Behaviour::FAIL_PLAY, Behaviour::EEA}) {
        Behave(behaviour);
        Play();
        Run(5);
        EXPECT_EQ(State(), VideoState::NONE);
        EXPECT_FALSE(root.playing_ad);
    }
    EXPECT_EQ(outcomes, "failed paid ");
    EXPECT_TRUE(WebMediator::IsEEA());
}

TEST_F(VideoTest, PaysOnceWhateverIsRepeated) {
    WebMediator::Install(false);
    Play();
    // This request comes while the first is pending, and its callback must neither run nor replace
    // the first one's.
    root.PlayVideo([this] { outcomes += "second "; }, nullptr);
    root.videoAdLoaded();
    // A failure to load that arrives once the video is playing must change nothing.
    root.videoAdFailedToLoad();
    EXPECT_EQ(State(), VideoState::PLAYING);
    Run(5);

    root.LoadVideo();
    // These late answers belong to the video already paid for, so they must not disturb the new
    // load or pay again.
    root.videoAdPlayed();
    root.videoAdFailedToPlay();
    EXPECT_EQ(State(), VideoState::LOADING);
    EXPECT_EQ(outcomes, "paid ");
}

}  // namespace
}  // namespace bm
