#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace bm {
namespace {

/// A fall and three ever lower bounces, each a piece of the same parabola.
float Bounce(float t) {
    constexpr float FALL = 1 / 2.75f;
    const auto arc = [t](float peak_time, float peak) {
        const float from_peak = t / FALL - peak_time;
        return peak + from_peak * from_peak;
    };
    if (t < FALL) return arc(0, 0);
    if (t < 2 * FALL) return arc(1.5f, 3 / 4.0f);
    if (t < 2.5f * FALL) return arc(2.25f, 15 / 16.0f);
    return arc(2.625f, 63 / 64.0f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::LINEAR:
        case Ease::FLASH: return t;  // A single flash is one straight ramp.
        case Ease::IN_QUAD: return t * t;
        case Ease::OUT_QUAD: return 1 - left * left;
        case Ease::IN_OUT_SINE: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::OUT_QUINT: return 1 - left * left * left * left * left;
        case Ease::OUT_BACK: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::OUT_BOUNCE: return Bounce(t);
        case Ease::STEP: return 0;
    }
    return t;
}

}  // namespace bm
