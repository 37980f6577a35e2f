/*
 * Throws the game's die and checks that it reports the face on top, that the faces come out
 * evenly, and that neither the frame rate nor a wall spoils the result. Most tests step one die by
 * hand: Throw clears the last results and Settle updates the die until its final callback sets the
 * value. The last test plays through the game's own steps and reads the stored value.
 */
#include <gmock/gmock.h>

#include "dice/dice.h"
#include "engine/scene/object.h"
#include "support/game_test.h"

namespace bm {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class DieTest : public GameTest {
protected:
    DieTest() { Play("include saves/after_tutorial.save\nstart"); }

    Die& Throw() {
        // Zero stands for no result, as faces count from 1. An old value left here would end
        // Settle before its first step.
        value = reading = 0;
        return Dice::Throw([this](int read) { reading = read; }, [this](int final) { value = final; });
    }

    /// Runs the die alone until it gives its value, and returns the seconds until it last moved. Counts in
    /// `hops` the times that it was nudged from rest.
    float Settle(Die& die, float frame = 1.0f / 60) {
        float moving_until = 0;
        bool was_still = false;
        // The limit of 10 s ends the loop for a die that never settles. The value is then still 0,
        // which the callers check.
        for (float time = 0; value == 0 && time < 10; time += frame) {
            die.Update(frame);
            const bool moving = IsMoving(die);
            if (moving) moving_until = time + frame;
            // A nudge is an upward start from rest. Since was_still begins as false, the throw
            // itself is not counted. The count runs on over all the throws of a test.
            if (was_still && moving && die.body().velocity().y > 0) ++hops;
            was_still = !moving;
        }
        return moving_until;
    }

    static bool IsMoving(Die& die) {
        // The squared length is compared, so a rate counts as moving from about 0.32.
        const auto fast = [](Vec3 rate) { return glm::dot(rate, rate) >= 0.1f; };
        return fast(die.body().velocity()) || fast(die.body().angular_velocity());
    }

    // Gives 1 when the side faces straight up, 0 when it faces sideways and -1 when it lies
    // underneath. The 0.88 used below allows a tilt of about 28 degrees.
    static float Uprightness(Die& die, int side) {
        return (die.body().pose().rotation * Die::HitVector(side)).y;
    }

    int reading = 0;
    int value = 0;
    int hops = 0;
};

// With 600 throws each of the six faces should come up about 100 times, and the bounds of 72 and
// 128 lie some three standard deviations away.
TEST_F(DieTest, EveryThrowGivesTheFaceOnTopAndTheFacesAreEvenlySpread) {
    std::array<int, Die::SIDES> counts{};
    float slowest = 0;
    for (int i = 0; i < 600; ++i) {
        Die& die = Throw();
        slowest = std::max(slowest, Settle(die));
        ASSERT_NE(value, 0) << "throw " << i;
        ASSERT_GT(Uprightness(die, value), 0.88f) << "throw " << i;
        ++counts.at(value - 1);
    }
    // A fair die's counts have a standard deviation of 9.
    EXPECT_THAT(counts, Each(AllOf(Ge(72), Le(128))));
    // Over 20,000 throws, 19 in 20 came to rest within 2.1 s and 13 took longer than 3 s, at most 3.4 s.
    EXPECT_LT(slowest, 3.5f) << "seconds of the game until the die came to rest";
    // And one in 470 came to rest cocked, each righted by a single nudge.
    EXPECT_LE(hops, 6) << "throws that rested cocked";
}

TEST_F(DieTest, AThrowEndsTheSameWayAtAnyFrameRate) {
    std::vector<Vec3> ends;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        Die& die = Throw();
        // Each run gets the same pose and torque, so only the length of the steps differs.
        die.body().Place({{0, 3, 0}, glm::quat(Vec3{1, 2, 3})});
        die.body().AddTorque({9000, 0, 4000});
        Settle(die, 1 / rate);
        ends.push_back(die.body().pose().position);
    }
    EXPECT_LT(glm::distance(ends[0], ends[1]), 0.01f);
    EXPECT_LT(glm::distance(ends[0], ends[2]), 0.01f);
}

TEST_F(DieTest, ADieThatLeansOnAWallIsNudgedUntilItLiesFlat) {
    Die& die = Throw();
    const float tilt = glm::radians(50.0f);
    // Half the width of a square turned by 50 degrees, about 0.70 of its edge. At this height, and
    // this far from the wall, the die just touches both floor and wall.
    const float reach = die.body().setup().edge / 2 * (std::sin(tilt) + std::cos(tilt));
    die.body().Place({{die.body().setup().tray.x / 2 - reach, reach, 0}, glm::quat(Vec3{0, 0, -tilt})});
    // A quarter of a second is not enough for the die to be read or nudged, so the checks find it
    // still leaning.
    for (int frame = 0; frame < 15; ++frame) die.Update(1.0f / 60);
    ASSERT_EQ(reading, 0);
    ASSERT_LT(glm::length(die.body().angular_velocity()), 0.01f) << "it should be stuck";

    Settle(die);
    ASSERT_NE(value, 0);
    EXPECT_GT(Uprightness(die, value), 0.99f);
    EXPECT_EQ(hops, 1);
}

TEST_F(DieTest, ClosingTheBoardCountsADieThatAlreadyLiesStill) {
    Play("quit\ninclude dice/board.save\nstart\ninclude dice/open.steps\ntap **/dice_3\nwait 0.5");
    const Ref<Die> die = FindActive<Die>();
    while (glm::length(die->body().velocity()) + glm::length(die->body().angular_velocity()) > 0.01f)
        Play("wait 0.1");
    // The search needs a die that lies flat, as it stops at the first side that is upright enough.
    int top = 1;
    while (Uprightness(*die, top) < 0.9f) ++top;
    // The key is still -1 although the die lies still. Going back must store the face found here.
    Play("expect SUGOROKU_DICE_VALUE == -1\nback\nexpect SUGOROKU_DICE_VALUE == " + std::to_string(top));
}

}  // namespace
}  // namespace bm
