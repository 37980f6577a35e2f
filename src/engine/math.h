#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace bm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Straight (not premultiplied) colour, channels 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2.0f; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

/// A placement in the plane, with a depth that adds up from parent to child.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{0, 0};
    float z = 0;

    static Transform From(Vec3 position, Vec2 scale, float degrees);

    constexpr Vec2 Apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
    /// The upright box around the placed rectangle.
    Rect Apply(const Rect& rect) const;
    /// The point that `Apply` maps to `p`; the origin if the transform is flat.
    Vec2 Unapply(Vec2 p) const;
    constexpr bool IsFlat() const { return x_axis.x * y_axis.y == x_axis.y * y_axis.x; }

    constexpr Transform operator*(const Transform& child) const {
        return {x_axis * child.x_axis.x + y_axis * child.x_axis.y,
                x_axis * child.y_axis.x + y_axis * child.y_axis.y, Apply(child.origin), z + child.z};
    }
};

}  // namespace bm
