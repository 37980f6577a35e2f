#pragma once

#include <algorithm>
#include <cstdint>

namespace bm {

/// A moment of the local wall clock, in units of 100 ns since the start of year 1. 0 means no time.
using Ticks = std::uint64_t;

inline constexpr Ticks TICKS_PER_SECOND = 10'000'000;

constexpr Ticks SecondsToTicks(int seconds) { return static_cast<Ticks>(seconds) * TICKS_PER_SECOND; }

/// Whole seconds, negative if the clock was set back. Held to about 30 years either way, so that the result
/// can be added to without overflow, whatever the clock says.
constexpr int SecondsBetween(Ticks from, Ticks to) {
    constexpr std::int64_t LIMIT = 1'000'000'000;
    const auto seconds = static_cast<std::int64_t>(to - from) / static_cast<std::int64_t>(TICKS_PER_SECOND);
    return static_cast<int>(std::clamp(seconds, -LIMIT, LIMIT));
}

Ticks NowTicks();

inline int SecondsSince(Ticks stamp) { return SecondsBetween(stamp, NowTicks()); }

}  // namespace bm
