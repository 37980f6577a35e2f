#pragma once

#include <cstdint>

namespace bm {

/// Local wall-clock time, in units of 100 ns since 0001-01-01.
using Ticks = std::int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 10'000'000;

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    bool operator==(const CivilTime&) const = default;
};

Ticks ToTicks(const CivilTime& time);
CivilTime ToCivil(Ticks ticks);

namespace platform {
Ticks SystemTicks();
}

}  // namespace bm
