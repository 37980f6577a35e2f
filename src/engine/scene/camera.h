#pragma once

#include <algorithm>

#include "engine/math.h"
#include "engine/scene/layer.h"

namespace bm {

/// Looks at the origin and always shows the whole 9:16 stage: a taller window sees more above and below it,
/// a wider one more at the sides. Up to 3:4 that is the screen, to which the head-up display is pinned and
/// where touches land. A wider window also sees the world around the screen, which is there to look at only,
/// up to 12:5, beyond which it gets side bars.
struct Camera {
    static constexpr Vec2 STAGE_SIZE{4.62f * 9 / 16, 4.62f};
    static constexpr float WIDEST_ASPECT = 3.0f / 4;
    static constexpr float WIDEST_SIGHT = 12.0f / 5;

    Color background = BLACK;
    LayerMask culling_mask = ALL_LAYERS;
    Vec2 window_size{540, 960};  ///< In pixels.

    /// The part of the window that is the screen, in pixels.
    Vec2 ScreenSize() const { return WidthUpTo(WIDEST_ASPECT); }
    float PixelsPerUnit() const {
        return std::min(window_size.x / STAGE_SIZE.x, window_size.y / STAGE_SIZE.y);
    }
    /// The part of the world that is on the screen.
    Rect View() const { return Rect::Around({0, 0}, ScreenSize() / PixelsPerUnit()); }
    /// The part of the world that is drawn: the screen, and beside it what a wide window sees.
    Rect Sight() const { return Rect::Around({0, 0}, WidthUpTo(WIDEST_SIGHT) / PixelsPerUnit()); }

    /// From screen pixels: origin at the screen's bottom left, y up.
    Vec2 ScreenToWorld(Vec2 screen) const { return (screen - ScreenSize() / 2.0f) / PixelsPerUnit(); }
    /// From window pixels: origin at the window's top left, y down.
    Vec2 WindowToWorld(Vec2 pixel) const {
        return (pixel - window_size / 2.0f) * Vec2{1, -1} / PixelsPerUnit();
    }

private:
    Vec2 WidthUpTo(float aspect) const {
        return {std::min(window_size.x, window_size.y * aspect), window_size.y};
    }
};

Camera& MainCamera();

}  // namespace bm
