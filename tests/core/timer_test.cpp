/*
 * Checks when timers fire as the host's clock jumps, and that callbacks may change the list of
 * timers while it is being run. Each timer adds its mark to one string, which shows both what
 * fired and in what order.
 */
#include "core/timer.h"

#include "core/core_test.h"

namespace bm {
namespace {

class TimerTest : public CoreTest {
protected:
    TimerTest() { SceneRoot().AddChild("timers").Add<Timer>().Init(); }

    Timer::Handle In(int seconds, char mark) {
        return Timer::Create(Clock::Now(), seconds, [this, mark] { fired += mark; });
    }
    // The frame has no length, so only the clock decides what is due.
    void Frame() { engine.Frame(0, {}); }

    std::string fired;
};

TEST_F(TimerTest, FollowsTheWallClockAndFiresOnceOldestFirst) {
    In(300, 'a');
    In(10, 'b');
    In(301, 'c');
    // Set back 1000 s, the clock stands at -989 after 11 s, so nothing is due. The next shift
    // brings it to 300.5: 'a' and 'b' are due, 'c' at 301 is not, and 'a' goes first because it
    // was made first.
    host.ShiftClock(-1000);
    Run(11);
    EXPECT_EQ(fired, "");
    host.ShiftClock(1289.5);
    Frame();
    Frame();
    EXPECT_EQ(fired, "ab");
}

TEST_F(TimerTest, ACallbackMayAddAndRemoveTimers) {
    Timer::Handle first, second;
    first = Timer::Create(Clock::Now(), 0, [&] {
        // The running timer removes itself and the one after it, so 'a' is never marked, while the
        // new 'c' still runs in this frame.
        Timer::Remove(first);
        Timer::Remove(second);
        In(0, 'c');
    });
    second = In(0, 'a');
    In(0, 'b');
    Object& owner = SceneRoot().AddChild("owner");
    Timer::Create(
        Clock::Now(), 0, [&] { fired += 'x'; }, owner);
    Destroy(owner);
    Frame();
    EXPECT_EQ(fired, "bc");
    EXPECT_EQ(Timer::Count(), 0);
}

// Each renewal counts from 0 and so is due at once. The frame must leave one waiting instead of
// running them until none is due.
TEST_F(TimerTest, ATimerThatKeepsRenewingItselfDoesNotHangTheFrame) {
    std::function<void()> renew = [&] { Timer::Create(0, 1, renew); };
    renew();
    Frame();
    EXPECT_EQ(Timer::Count(), 1);
}

}  // namespace
}  // namespace bm
