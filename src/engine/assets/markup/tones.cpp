#include "engine/assets/markup/tones.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bm {
namespace {

/// A colour in warm shadow. The power pulls the channels apart, which keeps it rich where plain
/// darkening would turn it grey.
Color InShadow(Color colour, float richness, Color light) {
    const float peak = std::max({colour.r, colour.g, colour.b, 0.001f});
    const auto deepen = [&](float channel) { return peak * std::pow(channel / peak, richness); };
    return {deepen(colour.r) * light.r, deepen(colour.g) * light.g, deepen(colour.b) * light.b, colour.a};
}

Color Tone(Color colour, std::string_view tone) {
    if (tone == "shade") return InShadow(colour, 1.15f, {0.89f, 0.84f, 0.81f});
    if (tone == "dark") return InShadow(colour, 1.3f, {0.56f, 0.48f, 0.44f});
    return Lerp(colour, Color{1, 0.99f, 0.94f, colour.a}, 0.38f);
}

long Byte(float channel) { return std::lround(channel * 255); }

}  // namespace

bool IsTone(std::string_view word) { return word == "shade" || word == "light" || word == "dark"; }

std::string Toned(Color colour, std::string_view tone) {
    const auto [r, g, b, a] = Tone(colour, tone);
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", Byte(r), Byte(g), Byte(b));
    return a < 1 ? fmt::format("{}{:02x}", opaque, Byte(a)) : opaque;
}

}  // namespace bm
