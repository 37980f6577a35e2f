/*
 * Plays small clips on a made-up figure and checks its pose, the events that fire and the moment
 * when playing stops, for both kinds of player and for particles. Callbacks write notes into a
 * journal, and reading the journal empties it, so each check sees only what is new. The last test
 * checks that mistakes in the markup are reported with their line.
 */
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "support/engine_test.h"
#include "world/figure/anim_event.h"

namespace bm {
namespace {

// The slide moves the arm's x from 1 to 3 in a second. The beat lasts 0.1 s, repeats, moves only y
// and has events at its start and its middle.
struct Clips : EngineTest {
    Clips() {
        Define(R"(
          <clip name="slide" length="1"><track path="arm" x="0: 1; 1: 3" ease="linear"/></clip>
          <clip name="beat" length="0.1" loop="true">
            <track path="arm" y="0: 0; 0.1: 1" ease="linear"/>
            <event time="0" name="Event" value="0"/><event time="0.05" name="Event" value="1"/>
          </clip>
          <controller name="test"><state name="slide" clip="slide"/><state name="beat" clip="beat"/></controller>)");
    }

    // Builds the figure with the given player, notes event 0 as "a" and event 1 as "b", and keeps
    // its arm for the checks.
    Object& Figure(std::string_view player) {
        Object& figure = Make(R"(<object name="arm"/><AnimEvent/>)" + std::string(player));
        figure.Get<AnimEvent>().SetEventCallback(Note("a"), 0);
        figure.Get<AnimEvent>().SetEventCallback(Note("b"), 1);
        arm = figure.Child("arm");
        return figure;
    }
    Animator& MakeAnimator() { return Figure(R"(<animator controller="test"/>)").Get<Animator>(); }

    Ref<Object> arm;
};

TEST_F(Clips, AReversedStateCountsBelowZeroWhileItsPoseClamps) {
    Animator& animator = MakeAnimator();
    animator.speed = -1;
    // Begins at the end and runs backwards: after 1.5 s the time is 1 - 1.5 = -0.5, while the arm
    // stays at the first key's 1.
    animator.Play("slide", 1);
    EXPECT_EQ(arm->position.x, 3);
    Run(1.5f);
    EXPECT_NEAR(animator.NormalizedTime(), -0.5, 0.01);
    EXPECT_EQ(arm->position.x, 1);
    animator.Play("beat");
    // The beat has no x of its own, so the arm must go back to where it was before the slide.
    EXPECT_EQ(arm->position.x, 0) << "a new state undoes the last";
}

TEST_F(Clips, EventsFireOnceAndInOrderInALongFrameEitherWay) {
    Animator& animator = MakeAnimator();
    animator.Play("beat");
    // One step covers 2.7 rounds and passes the events at 0, 0.05, 0.1, 0.15, 0.2 and 0.25. The
    // arm ends at 0.7 of a round.
    Frame(0.27);
    EXPECT_EQ(Journal(), "a b a b a b");
    EXPECT_NEAR(arm->position.y, 0.7, 0.01);
    animator.speed = -1;
    // Going back from 0.27 to 0.13 passes 0.25, 0.2 and 0.15, so the order is reversed.
    Frame(0.14);
    EXPECT_EQ(Journal(), "b a b");
}

TEST_F(Clips, AnEventThatDestroysItsObjectIsTheLast) {
    Animator& animator = MakeAnimator();
    // This callback joins the one that notes "b", which is still heard. The rest of the 0.3 s must
    // then fire nothing.
    animator.object().Get<AnimEvent>().SetEventCallback([&] { Destroy(animator.object()); }, 1);
    animator.Play("beat");
    Frame(0.3);
    EXPECT_EQ(Journal(), "a b");
}

TEST_F(Clips, TheSimplePlayerHoldsDoesNotRestartAndStopsAtEitherEnd) {
    Animation& animation = Figure(R"(<animation clips="slide beat" autoplay="slide"/>)").Get<Animation>();
    Run(0.5f);
    // The clip is already playing, so this must not restart it: at 0.5 s the arm is at 1 + 2 * 0.5
    // = 2.
    animation.Play();
    EXPECT_NEAR(arm->position.x, 2, 0.01);
    // At speed 0 the clip is held at its end and still counts as playing. At speed -1 from 0.5 s
    // it reaches its start and stops.
    animation.Play("slide", 0, 1);
    Run(1);
    EXPECT_TRUE(animation.IsPlaying());
    animation.Play("slide", -1, 0.5f);
    Run(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(arm->position.x, 1);
}

TEST_F(Clips, TheWatcherCallsBackEveryFrameUnlessItDestroysItsObject) {
    // This player has nothing to play, so it counts as finished in each frame. The figure without
    // a player never calls back, and the third is destroyed after its first call.
    Make(R"(<animation clips="slide"/><AnimEvent/>)").Get<AnimEvent>().SetFinishCallback(Note("again"));
    Make(R"(<AnimEvent/>)").Get<AnimEvent>().SetFinishCallback(Note("no_player"));
    const Ref<Object> once = Make(R"(<animation clips="slide"/><AnimEvent auto_destroy="true"/>)");
    once->Get<AnimEvent>().SetFinishCallback(Note("once"));
    Frame();
    Frame();
    EXPECT_EQ(Journal(), "again once again");
    EXPECT_FALSE(once);
}

TEST_F(Clips, ParticlesAreCappedCanBeFrozenAndStopExactlyAtTheirDuration) {
    auto& system = Make(R"(<particles sprites="basic/disc" burst="10" max="3" duration="0.1" life="0.5"/>)")
                       .Get<ParticleSystem>();
    // After Simulate the particles stand still: two seconds later all three are there, though each
    // lives for only half a second. Play sets them going again.
    system.Simulate(0.05f);
    Run(2);
    EXPECT_EQ(system.particles.size(), 3u);
    system.Play();
    Run(1);
    // The time must equal the duration exactly and not run over by part of a frame.
    EXPECT_EQ(system.time(), system.duration());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Clips, MistakesInMarkupNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<clip name='x'><track sprite='nothing'/></clip>", ":2: no sprite is called \"nothing\""},
        {"\n<clip name='y'><track x='1: 0; 0: 1'/></clip>", ":2: keys must be in order"},
        {"\n\n<template name='z'><colider size='1'/></template>",
         ":3: no component or macro is called <colider>"}};
    for (const auto& [markup, message] : cases) {
        // Some mistakes may show when the markup is defined and others only when the assets are
        // checked, so both steps run.
        const auto load = [&, markup = markup] { Define(markup), engine.CheckAssets(); };
        EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bm
