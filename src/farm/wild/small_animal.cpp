#include "farm/wild/small_animal.h"

#include "core/manager.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "farm/facility.h"
#include "presentation/sound.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int FLIGHTS_BEFORE_PERCHING = 3;
constexpr int PERCHED_STEPS_MIN = 16;
constexpr int STEPS_PER_SONG = 35;
/// From the foot of the trunk up into the crown, on the side that the bird and the hive leave free.
constexpr Vec2 CLIMB{-0.07f, 0.19f};

}  // namespace

using enum Character::eDIRECTION;

Visitor::Way SmallAnimal::WayOf(int kind) const {
    if (TypeToCategory(static_cast<eType>(kind)) == eCATEGORY::BIRD) {
        return {MapPlace::AIR, MapPlace::AIR_GATE, MapPlace::AIR_GATE, LEFT, LEFT, RIGHT, RIGHT};
    }
    return {MapPlace::SMALL, MapPlace::SMALL_GATE, MapPlace::SMALL_GATE, RIGHT, RIGHT, LEFT, LEFT};
}

void SmallAnimal::NextTurn() {
    WildAnimal::NextTurn();
    if (IsAlive()) SetSortingOrder();
}

void SmallAnimal::OnMoveComplete() { NextTurn(); }

/// The perch stays taken until the figure is gone.
void SmallAnimal::ReturnBase() {
    WildAnimal::ReturnBase();
    tree = NO_TREE;
}

Vec2 SmallAnimal::Roam() {
    if (state == eState::FACILITY) {
        SelectNextFacilityAction();
        return Rest();
    }
    if (IsInTree()) {
        state = eState::FACILITY;
        return Rest();
    }
    if (destination == DEST_NON || destination == current_index) {
        SelectNextFieldAction();
    } else if (IsBird() && Random::OneIn(STEPS_PER_SONG)) {
        Sing();
    }
    return ForcedMoveInField(place);
}

Vec2 SmallAnimal::Rest() {
    const Vec2 square = StepTo(current_index, place);
    if (IsBird() || !IsInTree()) return square;
    return square + CLIMB * Vec2(map().facility_list[tree]->Inward(), 1);
}

void SmallAnimal::SelectNextFieldAction() {
    ++random_count;
    if (!IsBird() || (random_count > FLIGHTS_BEFORE_PERCHING && Random::OneIn(3))) {
        destination = map().GetTreePos(*this, tree);
    }
    if (tree != NO_TREE) {
        random_count = 0;
    } else {
        destination = IsBird() ? map().GetNextTarget(place) : current_index;
    }
}

void SmallAnimal::SelectNextFacilityAction() {
    if (++random_count < PERCHED_STEPS_MIN || !Random::OneIn(2)) return;
    map().ReleaseTree(tree, *this);
    random_count = 0;
    tree = NO_TREE;
    state = eState::FIELD;
    if (IsBird()) {
        destination = map().GetNextTarget(place);
    } else {
        SelectNextFieldAction();
    }
}

void SmallAnimal::Sing() const {
    if (Data::farm_type == FarmType::NORMAL) {
        Manager::sound->PlaySe(Sound::eSe::BIRD);
    } else {
        Call(type);
    }
}

void SmallAnimal::Call(eType kind) {
    if (kind == eType::OWL_1) Manager::sound->PlaySe(Sound::eSe::OWL);
    if (kind == eType::SEAGULL_1) Manager::sound->PlaySe(Sound::eSe::SEAGULL);
}

void SmallAnimal::SetMotionAndDirection(MapPlace grid) {
    WildAnimal::SetMotionAndDirection(grid);
    if (motion != eMOTIONTYPE::_STAY_ || tree == NO_TREE) return;
    SetDirection(!IsBird() ? DOWN : map().facility_list[tree]->IsRightColumn() ? RIGHT : LEFT);
}

/// Flight is drawn head up and turned by its clip, so there it is the other axis that swaps head and tail.
void SmallAnimal::FaceDirection() {
    const bool flying = IsBird() && motion == eMOTIONTYPE::_WALK_;
    renderers.SetFlipX(direction == RIGHT && !flying);
    renderers.SetFlipY(direction == RIGHT && flying);
}

void SmallAnimal::SetSortingOrder() {
    if (IsBird()) {
        renderers.SetSortingOrder(SORTING_ORDER_BIRD);
    } else if (IsInTree()) {
        Object& host = *map().facility_list[tree]->tree_info.obj;
        renderers.SetSortingOrder(host.Get<SpriteRenderer>("contents/sprite").order + 1);
    } else if (!MapGrids::IsKeepOut(prev_index, MapPlace::SMALL)) {
        // Until it is clear of the trunk, it stays in front of the tree that it has left.
        renderers.SetSortingOrder(SORTING_ORDER_CHARACTER);
    }
}

}  // namespace bm
