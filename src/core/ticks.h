#pragma once

#include <algorithm>

#include "engine/app.h"

namespace bm {

// A stamp is a reading of `Clock::Now()`; 0 means no time.

constexpr Ticks SecondsToTicks(int seconds) { return seconds * TICKS_PER_SECOND; }

/// Whole seconds, negative if the clock was set back. Held to about 30 years either way, so that the result
/// can be added to without overflow, whatever the clock says.
constexpr int SecondsBetween(Ticks from, Ticks to) {
    constexpr Ticks LIMIT = 1'000'000'000;
    return static_cast<int>(std::clamp((to - from) / TICKS_PER_SECOND, -LIMIT, LIMIT));
}

inline int SecondsSince(Ticks stamp) { return SecondsBetween(stamp, Clock::Now()); }

}  // namespace bm
