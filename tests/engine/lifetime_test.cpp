/*
 * Destroys owners, clears signals and loads scenes while handles, callbacks and routines are still
 * in use, and checks what survives. Notes go into a journal in the order they happen, so comparing
 * it shows both what ran and what was dropped.
 */
#include "support/engine_test.h"
#include "support/faults.h"

namespace bm {
namespace {

using Lifetime = EngineTest;

// The tests leave some callbacks unset, and a frame still calls them, so an empty Callback has to
// do nothing.
struct Probe : Component {
    Callback on_start, on_update;
    void Start() override { on_start(); }
    void Update(float) override { on_update(); }
};

TEST_F(Lifetime, DestroyEmptiesHandlesAtOnceAndTheyStayEmptyWhenMemoryIsReused) {
    Object& parent = SceneRoot().AddChild("parent");
    const Ref<Object> child = parent.AddChild("child");
    const Ref<Probe> probe = child->Add<Probe>();
    Destroy(parent);
    EXPECT_FALSE(child || probe || FindObject("parent"));
    Frame();
    // New objects may land where the old ones were; a handle that went by address alone would come
    // to life again.
    for (int i = 0; i < 10; ++i) SceneRoot().AddChild("new").Add<Probe>();
    EXPECT_FALSE(child || probe);
}

TEST_F(Lifetime, AnEmptyHandleAbandonsOnlyItsCallbackAndNamesTheLine) {
    Signal signal;
    signal.Add(SceneRoot(), [this] {
        Ref<Object>()->SetActive(true);
        Note("unreached")();
    });
    signal.Add(SceneRoot(), Note("next"));
    signal.Raise();
    EXPECT_EQ(Journal(), "next");
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(LastFault(), testing::HasSubstr("lifetime_test.cpp:"));
}

TEST_F(Lifetime, ComponentsMayDestroyAndCreateObjectsDuringTheirUpdate) {
    Probe& first = SceneRoot().AddChild("first").Add<Probe>();
    Probe& second = SceneRoot().AddChild("second").Add<Probe>();
    second.on_update = Note("second");
    first.on_update = [&] {
        Destroy(first.object());
        Destroy(second.object());
        Probe& third = SceneRoot().AddChild("third").Add<Probe>();
        third.on_start = Note("start");
        third.on_update = Note("update");
    };
    Frame();
    Frame();
    // One update in two frames: third is not updated in the frame that makes it, and second is
    // gone before its turn.
    EXPECT_EQ(Journal(), "start update");
}

TEST_F(Lifetime, ListenersMayChangeTheirSignalAndEndWithTheirOwner) {
    Object& owner = SceneRoot().AddChild("owner");
    Signal signal;
    // The listener is cleared while it runs, yet its captured word has to last to the end of the
    // call; the listener it adds waits for the next Raise.
    signal.Add(owner, [&, word = std::string("a capture too long for a small string")] {
        signal.Clear();
        signal.Add(owner, Note("added"));
        Note(word.substr(2, 7))();
    });
    signal.Add(owner, Note("cleared"));
    signal.Raise();
    signal.Raise();
    Destroy(owner);
    signal.Raise();
    EXPECT_EQ(Journal(), "capture added");
}

Routine Count(Callback tick) {
    for (;;) {
        tick();
        co_await Wait(0.49f);
    }
}

TEST_F(Lifetime, ASceneLoadLeavesOnlyWhatWasKept) {
    Define(R"(<scene name="empty"/>)");
    Object& passing = SceneRoot().AddChild("passing");
    Object& kept = SceneRoot().AddChild("kept");
    App::KeepAcrossScenes(kept);
    StartRoutine(passing, Count(Note("passing")));
    StartRoutine(kept, Count(Note("kept")));
    After(passing, 0.2f, Note("tween"));
    App::LoadScene("empty");
    // Count ticks at once and again at 0.49, so 0.6 seconds give kept two notes and passing the
    // one from before the load.
    Run(0.6f);
    EXPECT_EQ(Journal(), "passing kept kept");
    EXPECT_EQ(engine.scene().CountObjects(), 1);
    EXPECT_EQ(engine.sequences().Count(), 0);
}

}  // namespace
}  // namespace bm
