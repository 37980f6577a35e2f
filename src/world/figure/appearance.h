/*
 * Names the choices that make up a human's look, one enumeration for each piece, and bundles one
 * choice of each with a role in `FigureStyle`.
 */
#pragma once

#include "core/kinds/game.h"

namespace bm {

// The enumerations of PartsController, apart from it so that the style tables need no scene class.
// clang-format off

enum class FigureCloth {
    TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPE_7, TYPE_8, TYPE_9, TYPE_10, TYPE_11, TYPE_12, TYPE_13,
    // `MAX` equals 25, the number of cloths, for as long as it stays last and no value is set by
    // hand.
    TYPE_14, TYPE_15, TYPE_16, TYPE_17, TYPE_18, TYPE_19, TYPE_20, TYPE_21, TYPE_22, TYPE_23, TYPE_24, TYPE_25, MAX
};

enum class FigureHat {
    // `NONE` takes 0, so `TYPE_1` is 1 here but 0 in the other enumerations.
    NONE, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPE_7, TYPE_8, TYPE_9, TYPE_10, TYPE_11, TYPE_12,
    TYPE_13, TYPE_14, TYPE_15, TYPE_16, TYPE_17, TYPE_18, TYPE_19, TYPE_20
};

enum class FigureHair {
    TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPE_7, TYPE_8, TYPE_9, TYPE_10, TYPE_11, TYPE_12, TYPE_13,
    TYPE_14, TYPE_15, TYPE_16, TYPE_17, TYPE_18, TYPE_19, TYPE_20, TYPE_21, TYPE_22, TYPE_23, TYPE_24, TYPE_25,
    TYPE_26, TYPE_27, TYPE_28, TYPE_29, TYPE_30, TYPE_31, TYPE_32, TYPE_33, TYPE_34, TYPE_35, TYPE_36, TYPE_37,
    TYPE_38, TYPE_39, TYPE_40, TYPE_41, TYPE_42, TYPE_43, TYPE_44
};

enum class FigureFace {
    TYPE_1, TYPE_2, TYPE_3, TYPE_4
};

enum class FigureEye {
    TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPE_7, TYPE_8, TYPE_9, TYPE_10, TYPE_11, TYPE_12, TYPE_13,
    TYPE_14, TYPE_15, TYPE_16, TYPE_17, TYPE_18, TYPE_19, TYPE_20, TYPE_21, TYPE_22, TYPE_23
};

// clang-format on

struct FigureStyle {
    // Positional initialisers follow this order; a value left out at the end becomes 0, which is
    // `TYPE_1` for a face or an eye.
    HumanRole character;
    FigureCloth cloth;
    FigureHat hat;
    FigureHair hair;
    FigureFace face;
    FigureEye eye;
};

}  // namespace bm
