#pragma once

#include "bakery.h"

namespace bm {

/// Each picture file becomes a pack of bitmaps and a list of its sprites.
void AddPictureJobs(Bakery& bakery);
/// Joins those lists into the game's index. They must have been baked.
void AddSpriteIndexJob(Bakery& bakery);

}  // namespace bm
