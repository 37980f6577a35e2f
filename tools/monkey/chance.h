#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math.h"

namespace bm {

/// The monkey's own dice, apart from the game's.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : random_(seed) {}

    bool OneIn(unsigned chances) { return random_() % chances == 0; }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    /// Each order of magnitude is as likely as the next.
    double Span(double low, double high) { return low * std::pow(high / low, Between(0, 1)); }
    Vec2 In(const Rect& area) {
        return Vec2{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
    }

    const auto& Pick(const auto& list) { return list[random_() % std::size(list)]; }
    /// The index of one of the weights.
    int Draw(const std::vector<double>& weights) {
        return std::discrete_distribution(weights.begin(), weights.end())(random_);
    }

private:
    std::mt19937 random_;
};

}  // namespace bm
