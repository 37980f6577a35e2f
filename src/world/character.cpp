/*
 * Carries a character through its turns. `NextTurn` notes the old square and picks the new one,
 * `DoMove` glides there, and `OnMoveComplete` sets the character waiting again or, if it is
 * leaving, starts the next turn at once. `current_index` names the target during the glide
 * already, but the drawing order follows only on arrival.
 */
#include "world/character.h"

#include <cmath>

#include <fmt/format.h>

#include "core/manager.h"
#include "engine/anim/sequence.h"
#include "world/figure/parts_controller.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int ORDERS_PER_SQUARE = 10;
/// An animal draws in front of every part of a human on the same square.
constexpr int ANIMAL_ORDER = 9;

}  // namespace

using enum Character::eDIRECTION;
using enum Character::eMOTIONTYPE;

Map& Character::map() { return *Manager::instance->map; }

void Character::Open(int idx, Vec2 pos, eState sts, int type, int id) {
    state = sts;
    current_index = idx;
    destination = DEST_NON;
    SetDirection(DOWN);
    SetPos(pos);
    // Before `Initialize`, which may take the first step: that step is ACTIVE to its end like any other, so
    // that no turn cuts it short.
    move = eMove::WAIT;
    Initialize(type, id);
    // Needs the animal's sprites or the human's `controller`, so one of them has to be in place
    // when `Initialize` returns.
    SetSortingOrder();
}

void Character::Dress(const FigureStyle& style) {
    controller = object().Get<PartsController>();
    controller->Init(style);
}

void Character::SetSortingOrder() {
    // Square 12 gives 160: a human starts there, an animal gets 169, and square 13 begins at 170.
    SetSortingOrder(current_index * ORDERS_PER_SQUARE + SORTING_ORDER_CHARACTER);
}

void Character::SetSortingOrder(int order) {
    if (renderers.isActive()) {
        renderers.SetSortingOrder(order + ANIMAL_ORDER);
    } else {
        controller->SetSortingOrder(order);
    }
}

void Character::SetFlipX(bool flipX) {
    // Sets only the sign and keeps the size, so a repeated call does not flip back: 0.8 becomes
    // -0.8 and stays so.
    object().scale.x = std::copysign(object().scale.x, flipX ? -1.0f : 1.0f);
}

void Character::SetMotion(eMOTIONTYPE next) {
    if (next != motion) motion_switch = true;
    motion = next;
}

void Character::SetPos(Vec2 pos) { object().position = {pos, 0}; }

void Character::SetPos(int idx, Vec2 pos) {
    destination = DEST_NON;
    current_index = idx;
    SetPos(pos);
    SetSortingOrder();
}

std::string Character::MotionName(int variant) const {
    return fmt::format("{}{}{}", motion == _WALK_ ? "_walk_" : "_stay_", variant,
                       submotion[Index(direction)]);
}

void Character::PlayFigureMotion(int variant) {
    // `value()` needs a motion of that name. Variant 2 exists in side view only, so it must not be
    // asked for while facing UP or DOWN.
    controller->Play(Parse<FigureMotion>(MotionName(variant)).value());
}

void Character::FaceStep(int columns) {
    const int step = current_index - prev_index;
    SetMotion(step == 0 ? _STAY_ : _WALK_);
    if (step == 0) return;
    // With 10 columns, 23 to 13 is -10 and means UP, 23 to 24 is 1 and means RIGHT. Whoever stands
    // still has returned above and keeps the old direction.
    SetDirection(step == -columns ? UP : step == columns ? DOWN : step > 0 ? RIGHT : LEFT);
}

void Character::NextTurn() {
    move = eMove::ACTIVE;
    // Must precede `StepInField`, which overwrites `current_index`; `FaceStep` compares the two.
    prev_index = current_index;
    DoMove(StepInField());
}

Vec2 Character::StepTo(int square, MapPlace place) {
    current_index = square;
    SetMotionAndDirection(place);
    return map().GetFieldPos(square, place);
}

Vec2 Character::RandomMoveInField(MapPlace place) {
    return StepTo(map().GetFreeField(current_index, place), place);
}

Vec2 Character::ForcedMoveInField(MapPlace place) {
    return StepTo(map().GetNextField(current_index, destination, place), place);
}

void Character::DoMove(Vec2 move_pos) {
    FaceDirection();
    PlayTurnAnimation();
    // Two glides must not pull at the object at once.
    StopMoving();
    Sequence(this).Append(MoveLocal(object(), move_pos, StepTime()).Linear()).Call([this] {
        OnMoveComplete();
    });
}

void Character::OnMoveComplete() {
    move = eMove::WAIT;
    SetSortingOrder();
    if (state == eState::EXIT) NextTurn();
}

void Character::StopMoving() { KillTweens(object()); }

}  // namespace bm
