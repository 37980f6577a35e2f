#pragma once

#include "core/kinds/kind.h"
#include "core/kinds/short_list.h"

namespace bm {

BM_KIND(SquareType, NORMAL, COIN, EXP, FARM, HOME)
BM_KIND(BoardDirection, UP, DOWN, RIGHT, LEFT)

/// As much of the dice board's layout as a saved position has to agree with.
namespace DiceBoard {

inline constexpr int SQUARE_COUNT = 22;
inline constexpr int HOME_SQUARE = 11;
inline constexpr ShortList<int, 3> FARM_SQUARES{0, 1, 19};

/// What a square is set aside for: FARM, HOME, or NORMAL where a bag may stand.
constexpr SquareType Reserved(int square) {
    if (square == HOME_SQUARE) return SquareType::HOME;
    return FARM_SQUARES.contains(square) ? SquareType::FARM : SquareType::NORMAL;
}

}  // namespace DiceBoard

}  // namespace bm
