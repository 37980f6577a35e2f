/*
 * Turns sprites, text and triangles into textured quads and triangles for the batch. Each draw
 * first checks that something can show, then picks a resolution from the placement's size in
 * pixels, and takes the picture from the atlas or decodes it into there. `Begin` sets the
 * transform and the clip that all of this reads, so it comes first in a frame, and `End` sends off
 * what is still waiting. A region from the atlas holds only until the next picture is added, so
 * each is used up before another is asked for.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/assets/assets.h"
#include "engine/draw/nine_sliced_provider.h"
#include "engine/utf8.h"

namespace bm {
namespace {

/// Pictures are kept a little finer than they are shown, which keeps them sharp between pixels.
constexpr float OVERSAMPLING = 1.15f;
/// Their densities go in steps, so that one that grows or shrinks is decoded only a few times.
constexpr float STEPS_PER_DOUBLING = 2;
// Ten half doublings down, which is 1/32 of the full density.
constexpr float COARSEST_STEP = -10;
constexpr int BACKDROP_PIXELS = 1024 * 1024;
constexpr float SMALLEST_EM = 8, LARGEST_EM = 256;
constexpr float OUTLINE_EMS = 0.11f;
// The top bit keeps glyphs apart from sprites, as long as a sprite's shifted id does not reach it.
constexpr Atlas::Key GLYPH_KEY = Atlas::Key(1) << 63;
constexpr Pixel BAR_COLOR{.b = 0x20, .g = 0x2a, .r = 0x3b, .a = 0xff};

// Rounds up, so that the picture is no coarser than asked for: 0.6 gives step -1, which is a
// density of about 0.71.
float StepFor(float density) { return std::ceil(std::log2(density) * STEPS_PER_DOUBLING); }
/// Shrinking a backdrop would stall a frame, so it goes by whole doublings, as its baked bitmaps do, and is
/// stretched a little sooner than given four times the pixels.
float BackdropStepFor(float density) {
    constexpr float MOST_STRETCH = 1.1f;
    // The result is an even step, in the same units as `StepFor`. For 0.6 the logarithm is about
    // -1.08, which gives step -2 and a density of 0.5.
    return std::ceil(std::log2(density / OVERSAMPLING / MOST_STRETCH)) * STEPS_PER_DOUBLING;
}
float DensityOf(float step) { return std::exp2(step / STEPS_PER_DOUBLING); }
float Larger(Vec2 v) { return std::max(v.x, v.y); }

glm::vec4 Premultiplied(Color color) {
    return glm::vec4(color.r, color.g, color.b, 1) * std::clamp(color.a, 0.0f, 1.0f);
}

Rect Grown(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.max + margin}; }

}  // namespace

Canvas::Canvas(platform::Gpu& gpu, const Assets& assets)
    : gpu_(gpu),
      sprites_(assets.sprites()),
      typefaces_(assets.manifest()),
      batch_(gpu),
      atlas_(gpu, batch_) {}

void Canvas::Begin(Vec2 window_size, Vec2 screen_size, const Rect& view, float pixels_per_unit,
                   Color background) {
    // This comes first because it may make a new shared texture, and the white region below lies
    // in that.
    atlas_.BeginFrame(screen_size);
    const Vec2 scale{pixels_per_unit, -pixels_per_unit};
    // World y goes up and window y down, hence the negative scale. With a window of 800 by 600,
    // 100 pixels per unit and a view centred on (2, 1), the origin falls at (200, 400), which puts
    // the view's centre at (400, 300).
    batch_.world_to_window = Transform::From({window_size / 2.0f - view.Center() * scale, 0}, scale, 0);
    batch_.clip = view;
    // Less than a pixel left over does not count as a bar, and then clearing alone paints the
    // background.
    const bool has_bars = Larger(window_size - view.Size() * pixels_per_unit) >= 1;
    if (has_bars) {
        gpu_.Clear(BAR_COLOR);
        const Atlas::Region& white = atlas_.White();
        DrawQuad(*white.texture, white.uv, view, {}, background);
    } else {
        const auto bytes = glm::round(Premultiplied(background) * 255.0f);
        gpu_.Clear(
            {std::uint8_t(bytes.b), std::uint8_t(bytes.g), std::uint8_t(bytes.r), std::uint8_t(bytes.a)});
    }
}

void Canvas::DrawSprite(const Sprite& sprite, const Transform& placement, Color tint) {
    // Checked before the region is asked for, so that a sprite out of sight is not decoded.
    if (sprite.IsEmpty() || !Shows(sprite.bounds, placement, tint)) return;
    Record(sprite, sprite.bounds, placement);
    DrawRegion(SpriteRegion(sprite, WantedDensity(placement)), sprite.bounds, placement, tint);
}

void Canvas::DrawSprite(const Sprite& sprite, Vec2 size, const Transform& placement, Color tint) {
    if (sprite.IsEmpty() || size.x <= 0 || size.y <= 0 || !Shows(Rect::Around({0, 0}, size), placement, tint))
        return;
    Record(sprite, Rect::Around({0, 0}, size), placement);
    const Vec2 natural = sprite.bounds.Size();
    const bool has_border = Larger(sprite.border_min + sprite.border_max) > 0;
    // Borders are not stretched, so a sprite that has them needs its natural density. One without
    // is stretched whole: drawn three times as wide, it needs three times the texels.
    const Atlas::Region& region =
        SpriteRegion(sprite, WantedDensity(placement) * (has_border ? Vec2(1) : size / natural));
    // Half a texel as a part of the picture: 1/128 for one that is 64 texels wide.
    const NineSlicedProvider cells(sprite, size, region.texel / 2.0f / region.uv.Size());
    const auto uv_at = [&](Vec2 part) { return region.uv.min + part * region.uv.Size(); };
    for (int row = 0; row < NineSlicedProvider::CELLS_ACROSS; ++row) {
        for (int column = 0; column < NineSlicedProvider::CELLS_ACROSS; ++column) {
            const Rect part = cells.Part(column, row);
            DrawQuad(*region.texture, {uv_at(part.min), uv_at(part.max)}, cells.Place(column, row), placement,
                     tint);
        }
    }
}

void Canvas::DrawText(std::string_view line, const Transform& placement, const Lettering& lettering) {
    // A generous box in ems, to test a letter before its glyph is made.
    constexpr Rect LARGEST_LETTER{{-0.5f, -0.5f}, {1.5f, 1.5f}};
    const float wanted = std::clamp(Larger(WantedDensity(placement)), SMALLEST_EM, LARGEST_EM);
    // Letters share a few sizes in whole pixels: a wanted 20 becomes 23, and 30 becomes 32.
    const float em = std::round(DensityOf(StepFor(wanted)));
    bool shown = false;
    Transform pen = placement;
    for (std::string_view rest = line; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        const int font = typefaces_.Choose(character, lettering.cjk_font);
        if (character != ' ' && Shows(LARGEST_LETTER, pen, lettering.color)) {
            shown = true;
            const Atlas::Region& region = GlyphRegion(font, character, int(em), lettering.outline);
            const Vec2 texels = region.uv.Size() / region.texel;
            // The pen offset is that of the top left corner, so the height is taken off. A glyph
            // 20 texels tall with its top at 18 reaches down to -2.
            const Vec2 bottom_left = region.pen - Vec2(0, texels.y);
            DrawRegion(region, {bottom_left / em, (bottom_left + texels) / em}, pen, lettering.color);
        }
        // Letters that are not drawn move the pen as well, or those after them would shift.
        pen.origin += pen.x_axis * typefaces_[font].Advance(character);
    }
    if (proof_ && shown && !lettering.outline) {
        proof_->lines.push_back(
            {proof_->drawing, std::string(line), glm::length(placement.y_axis) * pixels_per_unit()});
    }
}

void Canvas::DrawTriangles(std::span<const Vertex> vertices) {
    const Atlas::Region& white = atlas_.White();
    // White leaves the vertex colours as they are.
    const auto corner = [&](std::size_t i) {
        return Batch::Corner{vertices[i].position, white.uv.Center(), Premultiplied(vertices[i].color)};
    };
    // One or two vertices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        batch_.Add(*white.texture, std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
}

void Canvas::Record(const Sprite& sprite, const Rect& local, const Transform& placement) {
    if (proof_) proof_->pictures.push_back({proof_->drawing, &sprite, placement.Apply(local)});
}

bool Canvas::Shows(const Rect& local, const Transform& placement, Color tint) const {
    // The test uses the box around the placed shape, so a turned one may pass although only its
    // box's corner reaches the clip.
    const Rect world = placement.Apply(local);
    return tint.a > 0 && !placement.IsFlat() && world.max.x > clip().min.x && world.min.x < clip().max.x &&
           world.max.y > clip().min.y && world.min.y < clip().max.y;
}

Vec2 Canvas::WantedDensity(const Transform& placement) const {
    return Vec2(glm::length(placement.x_axis), glm::length(placement.y_axis)) * pixels_per_unit() *
           OVERSAMPLING;
}

const Atlas::Region& Canvas::SpriteRegion(const Sprite& sprite, Vec2 density) {
    const PackedBitmap& fine = sprite.bitmaps.back();
    // The wanted density relative to that of the fine bitmap. For 115 texels per unit and a sprite
    // 2 units wide with 400 texels, it is 0.575. The clamp below stops at 0 because there is
    // nothing finer to decode.
    const float detail = Larger(density) * sprite.bounds.Size().x / fine.width;
    const bool is_backdrop = fine.width * fine.height > BACKDROP_PIXELS;
    const float step =
        std::clamp(is_backdrop ? BackdropStepFor(detail) : StepFor(detail), COARSEST_STEP, 0.0f);
    // The negated step runs from 0 to 10 and so fits the low eight bits.
    const Atlas::Key key = sprite.bitmap_id << 8 | int(-step);
    if (const Atlas::Region* region = atlas_.Find(key)) return *region;
    return atlas_.Add(key, sprites_.Decode(sprite, DensityOf(step)));
}

const Atlas::Region& Canvas::GlyphRegion(int font, char32_t character, int pixels_per_em, bool outline) {
    // From the lowest bit up: the outline, seven bits for the font, the size from bit 8 and the
    // character from bit 32. A font number of 128 or more would run into the size.
    const Atlas::Key key = GLYPH_KEY | Atlas::Key(character) << 32 | pixels_per_em << 8 | font << 1 | outline;
    if (const Atlas::Region* region = atlas_.Find(key)) return *region;
    const auto glyph =
        typefaces_[font].Rasterise(character, pixels_per_em, outline ? OUTLINE_EMS * pixels_per_em : 0);
    return atlas_.Add(key, glyph.image, {glyph.left, glyph.top});
}

void Canvas::DrawQuad(const platform::Texture& texture, const Rect& uv, const Rect& local,
                      const Transform& placement, Color tint) {
    // The middle cells of a sliced sprite vanish when its borders take up the whole size.
    if (local.max.x <= local.min.x || local.max.y <= local.min.y) return;
    const glm::vec4 color = Premultiplied(tint);
    // The corners go around from the bottom left. Texture y runs down, so the lower edge takes the
    // larger v.
    const Batch::Corner corners[] = {{placement.Apply(local.min), {uv.min.x, uv.max.y}, color},
                                     {placement.Apply(Vec2(local.max.x, local.min.y)), uv.max, color},
                                     {placement.Apply(local.max), {uv.max.x, uv.min.y}, color},
                                     {placement.Apply(Vec2(local.min.x, local.max.y)), uv.min, color}};
    batch_.Add(texture, corners);
}

/// Reaches half a texel into the transparent rim, which smooths the picture's outermost edge.
void Canvas::DrawRegion(const Atlas::Region& region, const Rect& local, const Transform& placement,
                        Color tint) {
    // An empty region would make the division below one by zero.
    if (region.uv.Size().x <= 0 || region.uv.Size().y <= 0) return;
    const Vec2 rim = region.texel / 2.0f;
    // Both rectangles grow by the same half texel, so the picture itself keeps its size. If 100
    // texels span 2 units, that is 0.01 units on each side.
    DrawQuad(*region.texture, Grown(region.uv, rim), Grown(local, local.Size() * rim / region.uv.Size()),
             placement, tint);
}

}  // namespace bm
