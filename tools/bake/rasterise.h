#pragma once

#include "platform/image.h"
#include "sprite_source.h"

namespace bm {

struct Raster {
    Image image;  ///< Trimmed to what shows, with even sides so that it halves exactly.
    Rect bounds;  ///< World units around the pivot, y up.
};

/// Draws a sprite at the finer of its two densities.
Raster Rasterise(const SpriteSource& sprite);

}  // namespace bm
