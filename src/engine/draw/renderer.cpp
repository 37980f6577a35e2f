/*
 * Turns the state of pictures, text and the iris into canvas calls. `Configure` reads that state
 * from a node, the base class first for what renderers share, and `Draw` combines it with the
 * placement it is handed without changing the renderer. Sprites go out as one call, text as one
 * call per line and pass, and the iris as rings of triangles.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/assets/node.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_table.h"
#include "engine/draw/canvas.h"

namespace bm {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float CAPITAL_HEIGHT = CustomText::CAPITAL_HEIGHT;

/// A space beside a line break is where the writer wrapped the text, not part of a line: left in, it would
/// push a centred or right-aligned line off the middle.
std::string_view Trimmed(std::string_view line) {
    // For " ab " the first letter is at 1 and the last at 2, so the length is 2 + 1 - 1 = 2. A
    // line of nothing but spaces becomes empty.
    const auto first = line.find_first_not_of(' ');
    if (first == line.npos) return {};
    return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

template <class F>
void ForEachLine(std::string_view text, F visit) {
    // The last line has no break after it: `end` is then `npos`, `substr` cuts the huge count to
    // what is left, and the loop stops. Empty text still visits one empty line, and "a\n" visits
    // two.
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find('\n', start);
        visit(Trimmed(text.substr(start, end - start)));
    }
}

}  // namespace

void Renderer::Configure(const Node& node) {
    order = node.Int("order", order);
    color = node.Colour("color", color);
    // Read after the colour, so that a separate alpha overrides the one within it.
    color.a = node.Float("alpha", color.a);
    enabled = node.Bool("visible", enabled);
}

Rect SpriteRenderer::LocalBounds() const {
    // A stretched picture is centred on the origin, so flipping does not move its bounds.
    if (size) return Rect::Around({0, 0}, *size);
    if (!sprite) return {};
    // Mirroring moves the centre but keeps the extent: a centre at x = 0.2 goes to -0.2 under
    // `flip_x`.
    return Rect::Around(sprite->bounds.Center() * Vec2(flip_x ? -1 : 1, flip_y ? -1 : 1),
                        sprite->bounds.Size());
}

void SpriteRenderer::Draw(Canvas& canvas, const Transform& placement) const {
    if (!sprite) return;
    // Negating an axis mirrors the picture about the object's origin, not about the picture's own
    // centre.
    Transform flipped = placement;
    if (flip_x) flipped.x_axis = -flipped.x_axis;
    if (flip_y) flipped.y_axis = -flipped.y_axis;
    if (size) {
        canvas.DrawSprite(*sprite, *size, flipped, color);
    } else {
        canvas.DrawSprite(*sprite, flipped, color);
    }
}

void SpriteRenderer::Configure(const Node& node) {
    Renderer::Configure(node);
    if (node.Has("sprite")) sprite = ReadSprite(node, "sprite");
    if (node.Has("size")) size = node.Pair("size", {0, 0});
    if (node.Has("flip")) {
        // The order of the choices makes the index a pair of bits: "x" is 1, "y" is 2 and "xy" is
        // 3. Both flags are written, so an empty value undoes an earlier flip.
        const int flips = node.Choice("flip", {"", "x", "y", "xy"});
        flip_x = flips & 1;
        flip_y = flips & 2;
    }
}

void CustomText::Draw(Canvas& canvas, const Transform& placement) const {
    float widest = 0;
    int lines = 0;
    ForEachLine(text_, [&](std::string_view line) {
        widest = std::max(widest, canvas.TextWidth(line, font));
        ++lines;
    });
    // Widths are in ems. With `widest` 20 and `size` 0.1 the text is 2 wide; a `max_width` of 1
    // makes the em 1 / 20 = 0.05. The comparison fails when `widest` is 0, so that never divides.
    const float em = max_width > 0 && widest * size > max_width ? max_width / widest : size;
    const float part_left_of_origin = align == Align::LEFT ? 0 : align == Align::CENTER ? 0.5f : 1;
    const auto write = [&](const Canvas::Lettering& lettering) {
        // Centres the block from the top of the first line's capitals to the last baseline. One
        // line starts at -0.35; two start at (1.25 - 0.7) / 2 = 0.275 and end at -0.975, as far
        // below the origin as the first capitals reach above it.
        float baseline = ((lines - 1) * LINE_HEIGHT - CAPITAL_HEIGHT) / 2;
        ForEachLine(text_, [&](std::string_view line) {
            const Vec2 start{-canvas.TextWidth(line, font) * part_left_of_origin, baseline};
            canvas.DrawText(line, placement * Transform::From({start * em, 0}, {em, em}, 0), lettering);
            baseline -= LINE_HEIGHT;
        });
    };
    // The outline of every line goes first, so that it cannot cover a neighbouring line's letters.
    // Its alpha is multiplied by the text's, so both fade together.
    if (outline) write({{outline->r, outline->g, outline->b, outline->a * color.a}, font, true});
    write({color, font});
}

void CustomText::Configure(const Node& node) {
    Renderer::Configure(node);
    SetText(node.String("value", text_));
    size = node.Float("size", size);
    max_width = node.Float("width", max_width);
    if (node.Has("align")) align = Align(node.Choice("align", {"left", "center", "right"}));
    if (node.Has("font")) font = node.Choice("font", {"0", "1", "2"});
    if (!node.String("outline", "").empty()) outline = node.Colour("outline", BLACK);
}

void Iris::Draw(Canvas& canvas, const Transform& placement) const {
    constexpr int SEGMENTS = 96;
    constexpr float SOFT_EDGE_PIXELS = 1.5f;
    const Vec2 center = placement.origin;
    // Just the x axis sets the radius, so the hole stays round under uneven scaling.
    const float hole = radius * glm::length(placement.x_axis);
    // No point of the clip is farther from the centre than this, by the triangle inequality. A
    // hole that reaches so far leaves nothing to cover.
    const float farthest =
        glm::distance(center, canvas.clip().Center()) + glm::length(canvas.clip().Size()) / 2;
    if (hole >= farthest) return;
    const float soft = std::max(0.0f, hole - SOFT_EDGE_PIXELS / canvas.pixels_per_unit());
    // Keeps the colour's own channels, so only the opacity changes across the soft edge.
    const Color clear{color.r, color.g, color.b, 0};

    const auto at = [&](int segment, float distance, Color tint) {
        // The remainder brings segment 96 back to exactly 0, which closes the ring without a gap
        // from rounding.
        const float angle = 2 * std::numbers::pi_v<float> * (segment % SEGMENTS) / SEGMENTS;
        return Canvas::Vertex{center + Vec2(std::cos(angle), std::sin(angle)) * distance, tint};
    };
    const auto draw_ring = [&](float inner, Color inner_color, float outer) {
        for (int i = 0; i < SEGMENTS; ++i) {
            const Canvas::Vertex first = at(i, inner, inner_color);
            const Canvas::Vertex across = at(i + 1, outer, color);
            canvas.DrawTriangles(
                std::array{first, at(i, outer, color), across, first, across, at(i + 1, inner, inner_color)});
        }
    };
    draw_ring(soft, clear, hole);
    // The outer edge is made of straight chords that run inside the circle; doubling the distance
    // keeps them beyond the clip's corners.
    draw_ring(hole, color, 2 * farthest);
}

void Iris::Configure(const Node& node) {
    // Set before the shared settings are read, so that black is the default and a given colour
    // still wins.
    color = BLACK;
    Renderer::Configure(node);
    radius = node.Float("radius", radius);
}

}  // namespace bm
