/*
 * Holds the frames of every figure motion in a constant table, from which `FramesOf` hands out one
 * row. Rows are found by position, so they must keep the order of `FigureMotion`; the names above
 * them are mere labels. A frame lists the views of the head, then body, arms and legs, then up to
 * three items. Slots left off at the end become `NONE`, which is how a side view drops its second
 * leg. Each motion of several frames ends on the picture it began with.
 */
#include "world/figure/motions.h"

namespace bm {
namespace {

using enum OutfitPart;
using Item = FigureItem;
// Fills an item slot that comes before a used one, since slots go by position: `{NO_ITEM,
// Item::ROD_1}` puts the rod into the second. In this table the first slot holds `CUT`, `BINO` or
// a `GOG` item, the second a rod, a `HUM` item or `SWEAT`, and the third `WOOD`, `PAUL` or
// `SWEAT`.
constexpr Item NO_ITEM = Item::NONE;

// The three views are those of hat, hair and face, in that order.
constexpr FigureFrame::Head FRONT{HeadView::DOWN_1, HeadView::DOWN_1, HeadView::DOWN_1};
// One profile serves both sides, as `Character::FaceDirection` by default mirrors the whole object
// for RIGHT.
constexpr FigureFrame::Head PROFILE{HeadView::SIDE_1, HeadView::SIDE_1, HeadView::SIDE_1};
/// From behind, the hair covers all of the face but its ears.
constexpr FigureFrame::Head BACK{HeadView::UP_1, HeadView::UP_1, HeadView::DOWN_1};
// For `_CUT_2_DOWN`, which shows `GOG_1` and no hat. Its frames stop after the arms, so the legs
// are `NONE` too.
constexpr FigureFrame::Head FRONT_HATLESS{HeadView::NONE, HeadView::DOWN_1, HeadView::DOWN_1};
// The same for `_CONST_2_SIDE`, with `GOG_2`; there the outfit stops after the first arm.
constexpr FigureFrame::Head PROFILE_HATLESS{HeadView::NONE, HeadView::SIDE_1, HeadView::SIDE_1};

// clang-format off
const KindArray<FigureMotion, std::vector<FigureFrame>> parts_list{{{
    // _STAY_1_DOWN
    {{FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}}},
    // _WALK_1_DOWN
    {{FRONT, {BODY_DOWN_1, ARM_DOWN_2, ARM_DOWN_3, LEG_DOWN_2, LEG_DOWN_1}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_3, ARM_DOWN_2, LEG_DOWN_1, LEG_DOWN_2}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_2, ARM_DOWN_3, LEG_DOWN_2, LEG_DOWN_1}}},
    // _STAY_1_SIDE
    {{PROFILE, {BODY_SIDE_1, ARM_SIDE_1, NONE, LEG_SIDE_1}}},
    // _STAY_2_SIDE
    {{PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_1}}},
    // _WALK_1_SIDE
    {{PROFILE, {BODY_SIDE_1, ARM_SIDE_2, NONE, LEG_SIDE_2}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_1, NONE, LEG_SIDE_1}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_3, NONE, LEG_SIDE_3}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_1, NONE, LEG_SIDE_1}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_2, NONE, LEG_SIDE_2}}},
    // _WALK_2_SIDE
    {{PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_2}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_1}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_3}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_1}},
     {PROFILE, {BODY_SIDE_1, ARM_SIDE_8, NONE, LEG_SIDE_2}}},
    // _STAY_1_UP
    {{BACK, {BODY_UP_1, ARM_DOWN_1, ARM_DOWN_1, LEG_UP_1, LEG_UP_1}}},
    // _WALK_1_UP
    {{BACK, {BODY_UP_1, ARM_DOWN_2, ARM_DOWN_3, LEG_UP_2, LEG_UP_1}},
     {BACK, {BODY_UP_1, ARM_DOWN_1, ARM_DOWN_1, LEG_UP_1, LEG_UP_1}},
     {BACK, {BODY_UP_1, ARM_DOWN_3, ARM_DOWN_2, LEG_UP_1, LEG_UP_2}},
     {BACK, {BODY_UP_1, ARM_DOWN_1, ARM_DOWN_1, LEG_UP_1, LEG_UP_1}},
     {BACK, {BODY_UP_1, ARM_DOWN_2, ARM_DOWN_3, LEG_UP_2, LEG_UP_1}}},
    // _CUT_1_DOWN
    {{FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_2, LEG_DOWN_1}, {Item::CUT}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}, {Item::CUT}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_2}, {Item::CUT}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}, {Item::CUT}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_2, LEG_DOWN_1}, {Item::CUT}}},
    // _CUT_2_DOWN
    {{FRONT_HATLESS, {BODY_DOWN_2, ARM_DOWN_6, ARM_DOWN_6}, {Item::GOG_1}},
     {FRONT_HATLESS, {BODY_DOWN_2, ARM_DOWN_7, ARM_DOWN_7}, {Item::GOG_1}},
     {FRONT_HATLESS, {BODY_DOWN_2, ARM_DOWN_6, ARM_DOWN_6}, {Item::GOG_1}}},
    // _GET_1_UP
    {{BACK, {BODY_UP_1, ARM_UP_2, ARM_UP_2, LEG_UP_1, LEG_UP_1}},
     {BACK, {BODY_UP_1, ARM_UP_1, ARM_UP_1, LEG_UP_1, LEG_UP_1}},
     {BACK, {BODY_UP_1, ARM_UP_2, ARM_UP_2, LEG_UP_1, LEG_UP_1}}},
    // _GET_2_SIDE
    {{PROFILE, {BODY_SIDE_1, ARM_SIDE_1, NONE, LEG_SIDE_1}}},
    // _FISHING_1_SIDE
    {{PROFILE, {BODY_SIDE_2, ARM_SIDE_6, NONE, LEG_SIDE_5}, {NO_ITEM, Item::ROD_1}},
     {PROFILE, {BODY_SIDE_3, ARM_SIDE_7, NONE, LEG_SIDE_5}, {NO_ITEM, Item::ROD_2}},
     {PROFILE, {BODY_SIDE_2, ARM_SIDE_6, NONE, LEG_SIDE_5}, {NO_ITEM, Item::ROD_1}}},
    // _CONST_1_SIDE
    {{PROFILE, {BODY_SIDE_2, ARM_SIDE_4, NONE, LEG_SIDE_4}, {NO_ITEM, Item::HUM_1, Item::WOOD}},
     {PROFILE, {BODY_SIDE_2, ARM_SIDE_5, NONE, LEG_SIDE_4}, {NO_ITEM, Item::HUM_2, Item::WOOD}},
     {PROFILE, {BODY_SIDE_2, ARM_SIDE_4, NONE, LEG_SIDE_4}, {NO_ITEM, Item::HUM_1, Item::WOOD}}},
    // _CONST_2_SIDE
    {{PROFILE_HATLESS, {BODY_SIDE_4, ARM_SIDE_9}, {Item::GOG_2, Item::HUM_1, Item::PAUL}},
     {PROFILE_HATLESS, {BODY_SIDE_4, ARM_SIDE_9}, {Item::GOG_2, Item::HUM_2, Item::PAUL}},
     {PROFILE_HATLESS, {BODY_SIDE_4, ARM_SIDE_9}, {Item::GOG_2, Item::HUM_1, Item::PAUL}}},
    // _SUPRISE_1_UP
    {{BACK, {BODY_UP_1, ARM_UP_4, ARM_UP_4, LEG_UP_3, LEG_UP_3}, {NO_ITEM, Item::SWEAT, Item::SWEAT}}},
    // _POSE_1_DOWN
    {{FRONT, {BODY_DOWN_1, ARM_DOWN_4, ARM_DOWN_4, LEG_DOWN_3, LEG_DOWN_3}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_5, ARM_DOWN_5, LEG_DOWN_4, LEG_DOWN_4}},
     {FRONT, {BODY_DOWN_1, ARM_DOWN_4, ARM_DOWN_4, LEG_DOWN_3, LEG_DOWN_3}}},
    // _HUG_1_UP
    {{BACK, {BODY_UP_2, ARM_UP_1, ARM_UP_3, LEG_UP_1, LEG_UP_1}}},
    // _BINOCULARS_1_DOWN
    {{FRONT, {BODY_DOWN_1, ARM_DOWN_1, ARM_DOWN_1, LEG_DOWN_1, LEG_DOWN_1}, {Item::BINO}}},
}}};
// clang-format on

}  // namespace

// The span points into the table, which lasts as long as the program, so a caller may keep it. The
// vectors are filled while the program starts, so a static initialiser in another source file must
// not call this: it could run first and find no frames. A resting motion such as `_STAY_1_UP` has
// one frame, a walk has five.
std::span<const FigureFrame> FramesOf(FigureMotion motion) { return parts_list[motion]; }

}  // namespace bm
