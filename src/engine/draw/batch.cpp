/*
 * Cuts convex shapes to the clip, turns them into triangles in window pixels and collects these
 * until the texture changes or `Flush` is called. The clip and the transform are applied as a
 * shape is added, so changing either affects only later shapes and needs no flush.
 */
#include "engine/draw/batch.h"

#include <algorithm>
#include <array>

namespace bm {
namespace {

using Corner = Batch::Corner;

/// Each of the four cuts adds a corner to a convex shape; the rest is room for rounding errors.
struct Polygon {
    static constexpr std::size_t MOST_CORNERS = 16;
    std::array<Corner, MOST_CORNERS> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const Corner> Shape() const { return {corners.data(), count}; }
};

/// The part of a shape on one side (1 above, -1 below) of a limit along an axis.
Polygon Cut(std::span<const Corner> shape, int axis, float limit, float side) {
    // Walks the edges, keeping the corners that are inside and adding one wherever an edge crosses
    // the limit.
    Polygon kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const float from_depth = (from.position[axis] - limit) * side;
        const float to_depth = (to.position[axis] - limit) * side;
        if (from_depth >= 0) kept.Add(from);
        if ((from_depth >= 0) == (to_depth >= 0)) continue;
        // The depths differ in sign here, so the divisor is not zero. From x = 2 to x = 6 with the
        // limit 5 and side -1, the depths are 3 and -1, t is 0.75 and the new corner lies at x =
        // 5.
        const float t = from_depth / (from_depth - to_depth);
        kept.Add(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

std::uint8_t Byte(float channel) { return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

void Batch::Add(const platform::Texture& texture, std::span<const Corner> shape) {
    // This must come before `texture_` changes, since what is waiting is drawn with the old one.
    if (&texture != texture_) Flush();
    texture_ = &texture;
    if (std::ranges::all_of(shape, [&](const Corner& corner) { return clip.Contains(corner.position); })) {
        return AddFan(shape);
    }
    Polygon inside = Cut(shape, 0, clip.min.x, 1);
    inside = Cut(inside.Shape(), 0, clip.max.x, -1);
    inside = Cut(inside.Shape(), 1, clip.min.y, 1);
    inside = Cut(inside.Shape(), 1, clip.max.y, -1);
    AddFan(inside.Shape());
}

void Batch::AddFan(std::span<const Corner> shape) {
    // A shape that lies wholly outside the clip has no corners left.
    if (shape.size() < 3) return;
    shape = shape.first(std::min(shape.size(), Polygon::MOST_CORNERS));
    using Vertex = platform::Gpu::Vertex;
    // Each corner is placed once, however many triangles share it.
    std::array<Vertex, Polygon::MOST_CORNERS> placed;
    std::ranges::transform(shape, placed.begin(), [&](const Corner& corner) {
        const auto& [position, uv, color] = corner;
        const Vec2 pixel = world_to_window.Apply(position);
        return Vertex{
            pixel.x, pixel.y, uv.x, uv.y, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}};
    });
    const std::size_t first = vertices_.size();
    // Four corners make two triangles, 0 1 2 and 0 2 3, and so six vertices.
    vertices_.resize(first + 3 * (shape.size() - 2));
    Vertex* next = vertices_.data() + first;
    for (std::size_t i = 2; i < shape.size(); ++i) {
        *next++ = placed[0];
        *next++ = placed[i - 1];
        *next++ = placed[i];
    }
}

void Batch::Flush() {
    if (vertices_.empty()) return;
    gpu_.Draw(*texture_, vertices_);
    vertices_.clear();
}

}  // namespace bm
