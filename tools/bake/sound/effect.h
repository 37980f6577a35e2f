#pragma once

#include "recipe.h"
#include "samples.h"

namespace bm {

/// The finished mono sound: at the common loudness, and either faded at both ends or folded into a loop.
Samples RenderEffect(const Recipe& recipe);

}  // namespace bm
