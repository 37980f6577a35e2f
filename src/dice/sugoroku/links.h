/*
 * Holds the board's roads as a compile-time table in which each road is entered from both of its
 * ends, so that a car can go back the way it came.
 */
#pragma once

#include "core/kinds/dice.h"

namespace bm::DiceBoard {

inline constexpr int NO_ROAD = -1;

/// The square that a road leads to, or `NO_ROAD`.
///
///      0       1   2
///      |       |   |
///      3   4   5---6
///      |   |       |
///      7---8       9
///          |       |
///         10--11--12
///          |   |
///     13--14--15
///      |       |
///     16      17  18
///              |   |
///         19--20--21
constexpr int Neighbour(int square, BoardDirection dir) {
    // A row is found by square number and read in the order below: row 3 is {0, 7, _, _}, so 0
    // lies above it, 7 below, and no road leads sideways.
    constexpr int _ = NO_ROAD;
    // Up, down, right, left.
    constexpr std::array<KindArray<BoardDirection, int>, SQUARE_COUNT> CONNECTS{{
        {_, 3, _, _},  {_, 5, _, _},   {_, 6, _, _},    {0, 7, _, _},    {_, 8, _, _},   {1, _, 6, _},
        {2, 9, _, 5},  {3, _, 8, _},   {4, 10, _, 7},   {6, 12, _, _},   {8, 14, 11, _}, {_, 15, 12, 10},
        {9, _, _, 11}, {_, 16, 14, _}, {10, _, 15, 13}, {11, 17, _, 14}, {13, _, _, _},  {15, 20, _, _},
        {_, 21, _, _}, {_, _, 20, _},  {17, _, 21, 19}, {18, _, _, 20},
    }};
    return CONNECTS.at(square)[dir];
}

constexpr bool IsSideways(BoardDirection dir) {
    return dir == BoardDirection::RIGHT || dir == BoardDirection::LEFT;
}

}  // namespace bm::DiceBoard
