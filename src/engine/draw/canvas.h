#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/batch.h"
#include "engine/draw/typefaces.h"
#include "engine/math.h"

namespace bm {

class Assets;
class Renderer;
class SpriteIndex;
struct Sprite;

/// What a frame put on the screen, for a reader who checks that it can be seen and read.
struct Proof {
    struct Line {
        const Renderer* by;
        std::string text;
        float em_pixels;
    };
    struct Picture {
        const Renderer* by;
        const Sprite* sprite;
        Rect area;  ///< In world units, all of it, even where the clip cuts it.
    };

    const Renderer* drawing = nullptr;  ///< Whose shapes come now; set by the painter.
    std::vector<Line> lines;            ///< Those of which something shows.
    std::vector<Picture> pictures;      ///< Those of which something shows.
};

/// What renderers draw on, in world units.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Color color;
    };
    struct Lettering {
        Color color;
        int cjk_font = 0;
        bool outline = false;  ///< Draws a band along the letters' edges, to lie behind them.
    };

    Canvas(platform::Gpu& gpu, const Assets& assets);

    void DrawSprite(const Sprite& sprite, const Transform& placement, Color tint);
    /// Stretches the sprite to a size about the origin. Its borders keep their width for as long as they fit.
    void DrawSprite(const Sprite& sprite, Vec2 size, const Transform& placement, Color tint);
    /// One line. In the placement's units an em is 1 and the baseline starts at the origin.
    void DrawText(std::string_view line, const Transform& placement, const Lettering& lettering);
    /// In ems.
    float TextWidth(std::string_view line, int cjk_font) const { return typefaces_.Width(line, cjk_font); }
    /// Untextured triangles, three vertices each.
    void DrawTriangles(std::span<const Vertex> vertices);

    /// Nothing shows outside it.
    const Rect& clip() const { return batch_.clip; }
    float pixels_per_unit() const { return batch_.world_to_window.x_axis.x; }

    // For the painter.
    /// Puts `view`, filled with the background, in the middle of the window, with bars where it does not
    /// reach. Most pictures are on the screen, to which the atlas is suited: what lies beside it is drawn
    /// from a few.
    void Begin(Vec2 window_size, Vec2 screen_size, const Rect& view, float pixels_per_unit, Color background);
    void SetClip(const Rect& clip) { batch_.clip = clip; }
    void End() { batch_.Flush(); }
    /// Keeps a record of what is drawn until it is given null.
    void SetProof(Proof* proof) { proof_ = proof; }

private:
    bool Shows(const Rect& local, const Transform& placement, Color tint) const;
    /// Texels that a picture should have for each of the placement's units along x and y.
    Vec2 WantedDensity(const Transform& placement) const;
    const Atlas::Region& SpriteRegion(const Sprite& sprite, Vec2 density);
    const Atlas::Region& GlyphRegion(int font, char32_t character, int pixels_per_em, bool outline);
    void Record(const Sprite& sprite, const Rect& local, const Transform& placement);
    void DrawQuad(const platform::Texture& texture, const Rect& uv, const Rect& local,
                  const Transform& placement, Color tint);
    void DrawRegion(const Atlas::Region& region, const Rect& local, const Transform& placement, Color tint);

    platform::Gpu& gpu_;
    const SpriteIndex& sprites_;
    Typefaces typefaces_;
    Batch batch_;
    Atlas atlas_;
    Proof* proof_ = nullptr;
};

}  // namespace bm
