/*
 * Computes two matching grids of cuts, one in drawn units and one in parts of the picture.
 */
#include "engine/draw/nine_sliced_provider.h"

#include "engine/assets/sprite.h"

namespace bm {

NineSlicedProvider::NineSlicedProvider(const Sprite& sprite, Vec2 size, Vec2 rim) {
    const Vec2 natural = sprite.bounds.Size();
    const Vec2 borders = sprite.border_min + sprite.border_max;
    Vec2 squeeze(0), fringe(0);
    for (const int axis : {0, 1}) {
        // Borders of 4 in a size of 3 shrink to 0.75 of their width and leave the middle empty.
        squeeze[axis] = borders[axis] > size[axis] ? size[axis] / borders[axis] : 1;
        fringe[axis] = rim[axis] * (borders[axis] > 0 ? natural[axis] * squeeze[axis] : size[axis]);
    }
    const Vec2 half = size / 2.0f;
    at_.cuts = {-half - fringe, -half + sprite.border_min * squeeze, half - sprite.border_max * squeeze,
                half + fringe};
    part_.cuts = {-rim, sprite.border_min / natural, 1.0f - sprite.border_max / natural, 1.0f + rim};
    // Cuts count from the bottom, but picture y from the top.
    for (Vec2& cut : part_.cuts) cut.y = 1 - cut.y;
}

}  // namespace bm
