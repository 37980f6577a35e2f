/*
 * Checks the desktop layer's small services without starting the game: queued input, the choice of
 * language, the filter for addresses, the clock's conversions and the frame sleep. All but the
 * last are plain calls compared with expected values. The sleep is tried in a forked child, which
 * reports through its exit status, so that a sleep without end cannot hang the other tests.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/controls.h"
#include "platform/desktop/signals.h"
#include "platform/desktop/system.h"

namespace bm::platform {
namespace {

// A press, a release or a back key closes its frame, and what follows waits for the next. So the
// move to 0.5 is held back until the release, the back key gets the third frame to itself, and the
// last move comes in the fourth, where the back flag has dropped again.
TEST(ControlQueue, AClickWithinOneFrameGetsAFrameOfPressAndOneOfRelease) {
    ControlQueue queue;
    queue.MovePointer(0.25f, 0);
    queue.SetPointerDown(true);
    queue.MovePointer(0.5f, 0);
    queue.SetPointerDown(false);
    queue.ReleaseBack();
    queue.MovePointer(1, 0);

    using State = std::tuple<bool, float, bool>;
    for (const State& expected : {State{true, 0.25f, false}, State{false, 0.5f, false},
                                  State{false, 0.5f, true}, State{false, 1, false}}) {
        const Controls frame = queue.NextFrame();
        EXPECT_EQ(State(frame.pointer_down, frame.x, frame.back_released), expected);
    }
}

TEST(System, LocalesChooseTheLanguage) {
    using enum Language;
    // The first entry of a colon list decides, and the language must match as a whole, so jam is
    // not ja. A script outweighs the region: zh-Hans-HK is simplified, though zh_HK is
    // traditional. Chinese with neither falls back to English.
    const std::pair<const char*, Language> CASES[] = {{"ja_JP.UTF-8", JAPANESE},
                                                      {"ja:en", JAPANESE},
                                                      {"jam_JM", ENGLISH},
                                                      {"zh_CN.UTF-8", CHINESE_SIMPLIFIED},
                                                      {"zh_SG", CHINESE_SIMPLIFIED},
                                                      {"zh-Hans-HK", CHINESE_SIMPLIFIED},
                                                      {"zh_TW.Big5", CHINESE_TRADITIONAL},
                                                      {"zh_tw", CHINESE_TRADITIONAL},
                                                      {"zh_HK", CHINESE_TRADITIONAL},
                                                      {"zh-Hant:zh_CN", CHINESE_TRADITIONAL},
                                                      {"zh", ENGLISH},
                                                      {"zh.UTF-8", ENGLISH},
                                                      {"zh@hant", ENGLISH},
                                                      {"C", ENGLISH},
                                                      {"", ENGLISH}};
    for (const auto& [locale, language] : CASES) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(System, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"https://example.org/?a=1&b=2", "http://example.org", "market://details?id=a"}) {
        EXPECT_TRUE(IsSafeUrl(url)) << url;
    }
    // The last two begin with an accepted scheme and are refused for the blank and the line break
    // in them.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(IsSafeUrl(url)) << url;
    }
}

TEST(Clock, TicksCountFromYearOne) {
    // From 1 January of year 1 to 1970 there are 719162 days, and times 86400 that is 62135596800
    // seconds.
    EXPECT_EQ(ToTicks({1970, 1, 1}), 62'135'596'800 * TICKS_PER_SECOND);
    const CivilTime leap_night{2028, 2, 29, 23, 59, 59, 999};
    EXPECT_EQ(ToCivil(ToTicks(leap_night)), leap_night);
    // One more millisecond carries through every field into 1 March. The parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(ToCivil(ToTicks(leap_night) + TICKS_PER_SECOND / 1000), (CivilTime{2028, 3, 1}));
}

TEST(Signals, AFloodOfThemNeverLengthensASleep) {
    using namespace std::chrono;
    // A sleep that the flood lengthens without end is ended by the alarm.
    const pid_t sleeper = fork();
    if (sleeper == 0) {
        // Nothing handles SIGALRM here, so it kills the child, and WIFEXITED is then false in the
        // parent.
        alarm(10);
        // As the game's own handlers do, each signal cuts the sleep short.
        std::signal(SIGUSR1, [](int) {});
        std::atomic<bool> asleep = true;
        // The handler above must be in place first, since SIGUSR1 ends a process by default. The
        // capture calls pthread_self here, in the sleeping thread; inside the body it would name
        // the flood's own.
        std::thread flood([&, main_thread = pthread_self()] {
            while (asleep) pthread_kill(main_thread, SIGUSR1);
        });
        steady_clock::duration latest{};
        for (int frame = 0; frame < 30; ++frame) {
            const steady_clock::time_point deadline = steady_clock::now() + milliseconds(16);
            SleepUntil(deadline);
            const steady_clock::duration late = steady_clock::now() - deadline;
            if (late.count() < 0) _exit(1);
            latest = std::max(latest, late);
        }
        // Must come before the join, or the flood would never end.
        asleep = false;
        flood.join();
        // A frame is sure to be over by then even on a machine that is busy with other work.
        _exit(latest < milliseconds(250) ? 0 : 2);
    }
    int status = 0;
    waitpid(sleeper, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "still asleep after 10 s";
    EXPECT_NE(WEXITSTATUS(status), 1) << "a sleep ended before its deadline";
    EXPECT_NE(WEXITSTATUS(status), 2) << "a sleep of a frame lasted more than a quarter of a second";
}

}  // namespace
}  // namespace bm::platform
