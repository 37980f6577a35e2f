#pragma once

#include <span>

#include "core/kinds/kind.h"

namespace bm {

/// The animator state of a motion is "human" followed by its name in lower case.
BM_KIND(FigureMotion, _STAY_1_DOWN, _WALK_1_DOWN, _STAY_1_SIDE, _STAY_2_SIDE, _WALK_1_SIDE, _WALK_2_SIDE,
        _STAY_1_UP, _WALK_1_UP, _CUT_1_DOWN, _CUT_2_DOWN, _GET_1_UP, _GET_2_SIDE, _FISHING_1_SIDE,
        _CONST_1_SIDE, _CONST_2_SIDE, _SUPRISE_1_UP, _POSE_1_DOWN, _HUG_1_UP, _BINOCULARS_1_DOWN)

// clang-format off
enum class FigureItem {
    NONE, BAG_1, BAG_2, BINO, CUT, HUM_1, HUM_2, ROD_1, ROD_2, SWEAT, WOOD, FORK, KART, GOG_1, GOG_2, PAUL, MOP, KART_2
};

/// The views of a hat or a hairstyle. A face has the first two.
enum class HeadView { NONE, DOWN_1, SIDE_1, UP_1 };

/// The pictures that make up one outfit.
enum class OutfitPart {
    NONE,
    BODY_DOWN_1, BODY_DOWN_2, BODY_SIDE_1, BODY_SIDE_2, BODY_SIDE_3, BODY_SIDE_4, BODY_UP_1, BODY_UP_2,
    ARM_DOWN_1, ARM_DOWN_2, ARM_DOWN_3, ARM_DOWN_4, ARM_DOWN_5, ARM_DOWN_6, ARM_DOWN_7,
    ARM_SIDE_1, ARM_SIDE_2, ARM_SIDE_3, ARM_SIDE_4, ARM_SIDE_5, ARM_SIDE_6, ARM_SIDE_7, ARM_SIDE_8, ARM_SIDE_9,
    ARM_UP_1, ARM_UP_2, ARM_UP_3, ARM_UP_4,
    LEG_DOWN_1, LEG_DOWN_2, LEG_DOWN_3, LEG_DOWN_4, LEG_SIDE_1, LEG_SIDE_2, LEG_SIDE_3, LEG_SIDE_4, LEG_SIDE_5,
    LEG_UP_1, LEG_UP_2, LEG_UP_3,
    MAX = LEG_UP_3
};
// clang-format on

/// What each part of a figure shows in one frame of a motion.
struct FigureFrame {
    struct Head {
        HeadView hat, hair, face;
    };

    Head head;
    std::array<OutfitPart, 5> outfit;  ///< Body, right and left arm, right and left leg.
    std::array<FigureItem, 3> items{};
};

std::span<const FigureFrame> FramesOf(FigureMotion motion);

}  // namespace bm
