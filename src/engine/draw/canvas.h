#pragma once

#include <span>

#include "engine/math.h"

namespace bm {

struct Sprite;

/// What renderers draw on, in world units.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Color color;
    };

    void DrawSprite(const Sprite& sprite, const Transform& placement, Color tint);
    /// Untextured triangles, three vertices each.
    void DrawTriangles(std::span<const Vertex> vertices);
};

}  // namespace bm
