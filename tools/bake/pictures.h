#pragma once

#include "bakery.h"

namespace bm {

/// The list of a picture's sprites, which only the next bake and the sprite index read.
inline constexpr std::string_view SPRITE_LIST_EXTENSION = ".sprites";

/// Each picture file becomes a pack of bitmaps and a list of its sprites.
void AddPictureJobs(Bakery& bakery);
/// Joins those lists into the game's index. They must have been baked.
void AddSpriteIndexJob(Bakery& bakery);

}  // namespace bm
