#pragma once

#include <array>

#include "engine/math.h"

namespace bm {

struct Sprite;

/// Cuts a sprite into three by three cells, so that its borders keep their width at any size that they fit.
class NineSlicedProvider {
public:
    static constexpr int CELLS_ACROSS = 3;

    /// `rim` is the part of the picture that half a texel makes up; the outer cells reach that far beyond it.
    NineSlicedProvider(const Sprite& sprite, Vec2 size, Vec2 rim);

    /// Where a cell is drawn, about the origin. Cells count from the bottom left.
    Rect Place(int column, int row) const {
        return {at_.Corner(column, row), at_.Corner(column + 1, row + 1)};
    }
    /// The part of the picture that it shows, from (0, 0) at the top left to (1, 1).
    Rect Part(int column, int row) const {
        return {part_.Corner(column, row + 1), part_.Corner(column + 1, row)};
    }

private:
    struct Grid {
        std::array<Vec2, CELLS_ACROSS + 1> cuts;

        Vec2 Corner(int column, int row) const { return {cuts[column].x, cuts[row].y}; }
    };

    Grid at_;
    Grid part_;
};

}  // namespace bm
