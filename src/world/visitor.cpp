/*
 * Plays a visitor's stay turn by turn: in along a route, around the grid and out again. `state`
 * picks the kind of step, and `place` tells which set of squares `current_index` counts in, so the
 * two must change together. A leaving visitor gives up its turns and its square once, in
 * `StartLeaving`, and reserves nothing afterwards.
 */
#include "world/visitor.h"

#include "core/data/data.h"
#include "engine/scene/object.h"
#include "world/map.h"

namespace bm {

void Visitor::Open(int idx, Vec2 pos, eState sts, int type, int id) {
    my_id = id;
    way = WayOf(type);
    place = sts == eState::ENTRY ? way.entry_route : way.grid;
    Character::Open(idx, pos, sts, type, id);
}

void Visitor::NextTurn() {
    move = eMove::ACTIVE;
    prev_index = current_index;
    // Done before the choice below, so the first step out happens in this same turn.
    if (state == eState::PREEXIT) StartLeaving();

    if (state == eState::ENTRY) {
        DoMove(StepIn());
    } else if (state != eState::EXIT) {
        DoMove(Roam());
    } else if (place != way.grid && current_index == Map::ENTRY[place]) {
        Depart();
    } else {
        DoMove(StepOut());
    }
}

Vec2 Visitor::StepIn() {
    current_index = map().GetNextEntryRoute(current_index, place);
    const bool arrived = place == way.grid;
    if (arrived) state = eState::FIELD;
    // On arrival the two indices belong to different places, so comparing them would say nothing
    // about standing still.
    SetMotion(arrived || current_index != prev_index ? eMOTIONTYPE::_WALK_ : eMOTIONTYPE::_STAY_);
    SetDirection(arrived ? way.stepping_on : way.coming);
    return map().GetFieldPos(current_index, place);
}

void Visitor::StartLeaving() {
    map().RemoveTurnCharactor(*this);
    map().ReseveSquare(current_index, false, place);
    state = eState::EXIT;
    move = eMove::EVENT;
    if (place == way.grid) {
        destination = Map::FIELD_GATEWAY[Data::farm_type][way.exit_route];
    } else {
        // Sent home on its way in, it keeps `place` and walks the entry route back to where it
        // appeared.
        destination = DEST_BASE;
        SetDirection(way.going);
    }
}

Vec2 Visitor::StepOut() {
    if (place != way.grid) {
        current_index = Map::GetNextExitRoute(current_index, Map::ENTRY[place], place);
        SetDirection(way.going);
    } else if (current_index == destination) {
        destination = DEST_BASE;
        place = way.exit_route;
        // Reads the `place` just set. A wild animal starts at route square 0 and departs from 5; a
        // guest goes from 3 to 0.
        current_index = Map::GetNextExitRoute(Map::NO_SQUARE, Map::ENTRY[place], place);
        SetDirection(way.stepping_off);
    } else {
        return StepTo(map().GetNextExit(current_index, destination, place), place);
    }
    SetMotion(eMOTIONTYPE::_WALK_);
    return map().GetFieldPos(current_index, place);
}

void Visitor::Depart() { Destroy(object()); }

}  // namespace bm
