#pragma once

#include "engine/assets/markup.h"

namespace bm {

inline constexpr float SVG_UNITS_PER_WORLD_UNIT = 100;

/// One sprite as SVG that stands on its own: the styles, the shapes it refers to, and the sprite.
struct SpriteSource {
    std::string name;  ///< "id" or "id@skin".
    std::string svg;   ///< Without the <svg> element.
    float zoom = 1;
    Vec2 border_min{0, 0};
    Vec2 border_max{0, 0};
    Node place;  ///< For messages.
};

std::vector<SpriteSource> SplitIntoSprites(const PictureMarkup::Expansion& picture);

}  // namespace bm
