#pragma once

#include <array>
#include <climits>

#include "core/kinds/game.h"
#include "core/kinds/short_list.h"

// POSIX has a macro of this name, which nothing here needs. <climits> comes first so that no later include
// can bring it back.
#undef LINE_MAX

namespace bm {

/// The three grids that characters roam, and the five routes that lead on and off them.
BM_KIND(MapPlace, FIELD, AIR, SMALL, CUSTOMER, W_ENTRY, W_EXIT, AIR_GATE, SMALL_GATE)

/// What is fixed about the places. `Map` inherits it. A square is row × columns + column, rows from the top.
struct MapGrids {
    using eType = MapPlace;
    template <class T>
    using ByPlace = KindArray<eType, T>;

    static constexpr int NO_SQUARE = -1;
    static constexpr int NO_COLUMN = 1000;

    // clang-format off
    //                                                FIELD   AIR       SMALL   CUSTOMER W_ENTRY W_EXIT  AIR_GATE SMALL_GATE
    static constexpr ByPlace<int>   LINE_MAX        {{12,     25,       20,     1,       6,      6,      1,       1}};
    static constexpr ByPlace<int>   COLM_MAX        {{5,      11,       9,      4,       1,      1,      6,       12}};
    static constexpr ByPlace<float> BETWEEN_LINE    {{0.2f,   0.12f,    0.12f,  0.2f,    0.2f,   0.2f,   0.12f,   0.12f}};
    static constexpr ByPlace<float> BETWEEN_COLM    {{0.21f,  0.1845f,  0.115f, 0.21f,   0.21f,  0.21f,  0.1845f, 0.115f}};
    static constexpr ByPlace<float> START_POS_Y     {{0.95f,  1.213f,   0.94f,  1.15f,   -1.45f, -1.45f, 0.253f,  -0.02f}};
    static constexpr KindArray<FarmType, ByPlace<float>> START_POS_X{{
        ByPlace<float>                              {{-0.42f, -0.9225f, -0.46f, -0.84f,  -0.42f, 0.42f,  1.107f,  -1.84f}},
        ByPlace<float>                              {{-0.42f, -0.9225f, -0.46f, -0.84f,  -0.21f, 0.21f,  1.107f,  -1.84f}}}};
    /// The square of a route where a visitor appears and vanishes.
    static constexpr ByPlace<int>   ENTRY           {{-1,     -1,       -1,     0,       5,      5,      5,       0}};
    /// The square of a route next to the grid behind it.
    static constexpr ByPlace<int>   ROUTE_GATEWAY   {{-1,     -1,       -1,     3,       0,      0,      0,       11}};
    /// The square of that grid where the route joins it.
    static constexpr KindArray<FarmType, ByPlace<int>> FIELD_GATEWAY{{
        ByPlace<int>                                {{-1,     -1,       -1,     1,       55,     59,     98,      72}},
        ByPlace<int>                                {{-1,     -1,       -1,     1,       56,     58,     98,      72}}}};
    // clang-format on

    /// The columns that a random walk never enters.
    static constexpr ByPlace<int> KEEPOUT_L{
        {0, NO_COLUMN, 0, NO_COLUMN, NO_COLUMN, NO_COLUMN, NO_COLUMN, NO_COLUMN}};
    static constexpr ByPlace<int> KEEPOUT_R{
        {4, NO_COLUMN, 8, NO_COLUMN, NO_COLUMN, NO_COLUMN, NO_COLUMN, NO_COLUMN}};

    static constexpr int SquareCount(eType place) { return LINE_MAX[place] * COLM_MAX[place]; }
    static constexpr bool IsKeepOut(int square, eType place) {
        const int column = square % COLM_MAX[place];
        return column == KEEPOUT_L[place] || column == KEEPOUT_R[place];
    }

    /// One step toward the target on a grid so many columns wide: row by row, then along the row.
    static constexpr int StepToward(int prev, int target, int columns) {
        if (prev == target) return prev;
        const int step = prev / columns == target / columns ? 1 : columns;
        return prev < target ? prev + step : prev - step;
    }
    static constexpr int GetShortRoute(int prev, int target, eType place) {
        return StepToward(prev, target, COLM_MAX[place]);
    }

    /// The offsets from a square to its neighbours, on a grid of any size.
    static constexpr ShortList<int, 6> NeighbourOffsets(int square, int lines, int columns) {
        ShortList<int, 6> offsets;
        if (square % columns > 0) offsets.push_back(-1);
        if (square % columns < columns - 1) offsets.push_back(1);
        if (square / columns > 0) offsets.push_back(-columns);
        if (square / columns < lines - 1) offsets.push_back(columns);
        return offsets;
    }
};

}  // namespace bm
