/*
 * Steps sequences on one box by frames of chosen length and checks where it ends up and what the
 * journal holds. Reading Journal empties it, so a check covers what was noted since the last one.
 */
#include "support/engine_test.h"

namespace bm {
namespace {

struct Sequences : EngineTest {
    Object& box = SceneRoot().AddChild("box");

    Callback NoteX() {
        return [this] { Note(std::to_string(std::lround(box.position.x * 10)))(); };
    }
};

TEST_F(Sequences, AtTimeScale20EveryStepRunsOnceInOrderAndSeesThePoseOfItsMoment) {
    Sequence(box)
        .Call(NoteX())
        .Append(MoveLocalX(box, 1, 1).Linear())
        .Call(NoteX())
        .Interval(1)
        .Append(MoveLocalX(box, 3, 1).Linear())
        .Call(NoteX())
        .Insert(2.5f, NoteX())
        .SetTimeScale(20);
    // 0.3 seconds at scale 20 are 6, so this frame runs the whole 3 second sequence; the inserted
    // note at 2.5 must still see x halfway from 1 to 3, noted as 20.
    Frame(0.3);
    Frame(0.3);
    EXPECT_EQ(Journal(), "0 10 20 30");
}

TEST_F(Sequences, StartValuesAreReadLateAndJoinStartsWithTheLastElement) {
    // Join starts with the call, at 1, and reads x after the call has set 4: at 1.5 it stands at 4
    // - 4 * 0.75 = 1.
    Sequence(box).Interval(1).Call([this] { box.position.x = 4; }).Join(MoveLocalX(box, 0, 1));
    Run(1.5f);
    EXPECT_NEAR(box.position.x, 1, 0.01);  // Out-quad has gone three quarters of the way at half time.
}

TEST_F(Sequences, AGoneTargetIsSkippedButAGoneOwnerOrAKillEndsIt) {
    Object& other = SceneRoot().AddChild("other");
    Sequence(box).Append(MoveLocalX(other, 1, 0.1f)).Call(Note("went_on"));
    Sequence(other).Call([&] { Destroy(other); }).Call(Note("ownerless"));
    Sequence killed(box);
    killed.Call([&] { killed.Kill(); }).Call(Note("killed"));
    Frame(0.3);
    EXPECT_EQ(Journal(), "went_on");

    Sequence(SceneRoot()).Append(Scale(box, 2, 0.1f)).Call(Note("by_target"));
    KillTweens(box);
    Frame(0.3);
    EXPECT_EQ(Journal(), "");
}

TEST_F(Sequences, LoopsAndChainsKeepTheirPaceAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        int rounds = 0, links = 0;
        Sequence(box).Interval(0.011f).Call([&] { ++rounds; }).Loops(Sequence::FOREVER);
        Callback link = [&] { After(box, 0.11f, [&] { ++links, link(); }); };
        link();
        for (int i = 0; i < 10 * rate; ++i) Frame(1.0 / rate);
        KillAllTweens();
        // 10 / 0.011 is 909.09 and 10 / 0.11 is 90.9, so time left over in a frame has to carry
        // into the next round or link.
        EXPECT_EQ(rounds, 909) << rate;
        EXPECT_EQ(links, 90) << rate;
    }
}

TEST_F(Sequences, JumpsAndShakesEndWhereTheyShould) {
    Sequence(box).Append(JumpLocal(box, {1, 0}, 0.5f, 2, 1)).Join(ShakeScale(box, 1, 0.3f, 10, 90));
    Run(0.25f);
    EXPECT_NEAR(box.position.y, 0.5, 0.01);
    EXPECT_NE(box.scale, Vec2(1, 1));
    Run(1);
    EXPECT_EQ(box.position, Vec3(1, 0, 0));
    EXPECT_EQ(box.scale, Vec2(1, 1));
}

}  // namespace
}  // namespace bm
