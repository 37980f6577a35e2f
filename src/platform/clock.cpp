/*
 * Converts between calendar time and ticks, and reads the system's local time as ticks. Both
 * directions count from FIRST_DAY, so ToCivil undoes ToTicks.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace bm {
namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

}  // namespace

Ticks ToTicks(const CivilTime& time) {
    const chrono::sys_days day = chrono::year(time.year) / time.month / time.day;
    // One second past midnight on 0001-01-02 is 86,401 seconds, or 864,010,000,000 ticks.
    return TickDuration(day - FIRST_DAY + chrono::hours(time.hour) + chrono::minutes(time.minute) +
                        chrono::seconds(time.second) + chrono::milliseconds(time.millisecond))
        .count();
}

CivilTime ToCivil(Ticks ticks) {
    // A millisecond is 10,000 ticks and the rest is cut off: 25,000 ticks give 2.
    const chrono::milliseconds elapsed(ticks / (TICKS_PER_SECOND / 1000));
    // Rounds down even below zero, so the time of day left over is never negative.
    const auto days = chrono::floor<chrono::days>(elapsed);
    const chrono::year_month_day date(FIRST_DAY + days);
    const chrono::hh_mm_ss time(elapsed - days);
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

Ticks platform::SystemTicks() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto universal = chrono::floor<TickDuration>(now) - FIRST_DAY;
    // The zone's offset from UTC in seconds, with summer time included: 7200 at UTC+2.
    return (universal + chrono::seconds(local.tm_gmtoff)).count();
}

}  // namespace bm
