/*
 * Builds, applies and inverts plane transforms held as two axes and an origin.
 */
#include "engine/math.h"

#include <cmath>
#include <numbers>

namespace bm {

Transform Transform::From(Vec3 position, Vec2 scale, float degrees) {
    // Skips the trigonometry, so unrotated axes are exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position, position.z};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position, position.z};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes: a 2 by 1 box turned 90 degrees becomes 1 by
    // 2.
    return Rect::Around(Apply(rect.Center()), {std::abs(x_axis.x) * size.x + std::abs(y_axis.x) * size.y,
                                               std::abs(x_axis.y) * size.x + std::abs(y_axis.y) * size.y});
}

Vec2 Transform::Unapply(Vec2 p) const {
    // A flat transform has a zero determinant, by which the last line would divide.
    if (IsFlat()) return {0, 0};
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    const Vec2 d = p - origin;
    // Cramer's rule: axes (2, 0) and (0, 4) with d = (2, 4) give (8, 8) / 8 = (1, 1).
    return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant;
}

}  // namespace bm
