#pragma once

#include <random>
#include <string_view>

#include "recipe.h"
#include "samples.h"

namespace bm {

/// Chance that comes out the same in every bake, which the standard distributions do not promise.
class WhiteNoise {
public:
    /// From -1 to 1.
    float Next() { return 2.0f * engine() / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand engine;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

/// One note of `layer` with a peak of 1, its pitch multiplied by `transpose`.
Samples PlayNote(const Layer& layer, const Contour& pitch, float transpose, WhiteNoise& noise);

}  // namespace bm
