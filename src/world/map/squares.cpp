/*
 * Builds the squares and chooses the steps that walkers take over them. On the field and the
 * walkers' routes, roaming and entering carry the reservation from square to square, while the
 * exit steps only answer a square, because a visitor who leaves has given its reservation up. For
 * birds and small animals changes to a reservation are ignored, so their squares keep the value
 * set at the start.
 */
#include "core/data/data.h"
#include "engine/app.h"
#include "world/character.h"
#include "world/map.h"

namespace bm {
namespace {

using enum MapPlace;

/// On every third row the field's edge squares start free; the wild animals' gateways are among them.
constexpr int VISIT_AREA_LINE = 3;

/// Any number of birds and small animals may share a square.
constexpr bool KeepsReservations(MapPlace place) {
    return place == FIELD || place == CUSTOMER || place == W_ENTRY || place == W_EXIT;
}

constexpr MapPlace GridBehind(MapPlace route) {
    return route == AIR_GATE ? AIR : route == SMALL_GATE ? SMALL : FIELD;
}

}  // namespace

void Map::InitSquares() {
    for (const eType place : All<eType>()) {
        for (int square = 0; square < SquareCount(place); ++square) {
            const int row = square / COLM_MAX[place];
            const int column = square % COLM_MAX[place];
            const Vec2 pos{START_POS_X[Data::farm_type][place] + BETWEEN_COLM[place] * column,
                           START_POS_Y[place] - BETWEEN_LINE[place] * row};
            // Rows 2, 5, 8 and 11 are open, so edge squares 10 and 14 start free, as do the
            // gateways 55 and 59 in row 11.
            const bool open_row = place == FIELD && (row + 1) % VISIT_AREA_LINE == 0;
            // Squares are appended in counting order, which makes the vector index equal to the
            // square number.
            squares[place].push_back({IsKeepOut(square, place) && !open_row, pos});
        }
    }
}

void Map::ReseveSquare(int square, bool reserve, eType place) {
    if (KeepsReservations(place)) squares[place].at(square).reserve = reserve;
}

void Map::ReseveSquare(int prev, int next, eType place) {
    // Freeing first matters when both are the same square: it ends up reserved.
    ReseveSquare(prev, false, place);
    ReseveSquare(next, true, place);
}

bool Map::IsWalkable(int square, eType place) const {
    return square >= 0 && square < SquareCount(place) && !IsKeepOut(square, place) &&
           !IsReserved(square, place);
}

// Both draws end, since at most ten of the field's 36 walkable squares are ever taken.
int Map::ReseveRandomPos(eType place) {
    int square;
    do square = Random::Range(1, SquareCount(place));
    while (!IsWalkable(square, place));
    ReseveSquare(square, true, place);
    return square;
}

int Map::GetNextTarget(eType place) const {
    int square;
    // Unlike `ReseveRandomPos`, this accepts a free edge square such as 10 and reserves nothing.
    do square = Random::Range(0, SquareCount(place));
    while (IsReserved(square, place));
    return square;
}

void Map::SetRandom(Character& character, int type, eType place, int id) {
    const int square = ReseveRandomPos(place);
    character.Open(square, GetFieldPos(square, place), Character::eState::FIELD, type, id);
}

int Map::GetFreeField(int prev, eType place) {
    ShortList<int, 6> choices;
    if (place == FIELD) choices = {prev, prev};  // Resting is twice as likely as any one step.
    for (const int offset : NeighbourOffsets(prev, LINE_MAX[place], COLM_MAX[place])) {
        // The walker's own field square is reserved and so never passes this test; resting comes
        // from the line above. With four free neighbours, each step has a chance of 1 in 6 and
        // resting 2 in 6.
        if (IsWalkable(prev + offset, place)) choices.push_back(prev + offset);
    }
    const int next = choices.empty() ? prev : Random::Pick(choices);
    ReseveSquare(prev, next, place);
    return next;
}

int Map::GetNextField(int prev, int target, eType place) {
    // Rows come first: on the field, 12 to 33 goes 17, 22, 27, 32, 33.
    const int step = GetShortRoute(prev, target, place);
    // A small animal's perch lies in a keep-out column.
    if (step == prev || (step == target && !KeepsReservations(place))) return step;
    // A blocked walker takes a random free step or rests, and heads for the target again on a
    // later call.
    if (IsReserved(step, place)) return GetFreeField(prev, place);
    ReseveSquare(prev, step, place);
    return step;
}

int Map::GetNextEntryRoute(int prev, eType& place) {
    const bool at_gateway = prev == ROUTE_GATEWAY[place];
    const eType next_place = at_gateway ? GridBehind(place) : place;
    // A guest walks route squares 0 to 3, and from 3 steps onto field square 1.
    const int next =
        at_gateway ? FIELD_GATEWAY[Data::farm_type][place] : GetShortRoute(prev, ROUTE_GATEWAY[place], place);
    // Standing still leaves `place` unchanged, so the same step is tried again next turn.
    if (KeepsReservations(next_place) && IsReserved(next, next_place)) return prev;
    // The old square belongs to the old place, so it is released before `place` is overwritten.
    ReseveSquare(prev, false, place);
    ReseveSquare(next, true, next_place);
    place = next_place;
    return next;
}

int Map::GetNextExit(int prev, int target, eType place) const {
    const int columns = COLM_MAX[place];
    // From an edge column the way out first leads inward, from 10 to 11 or from 14 to 13.
    if (prev % columns == 0) return prev + 1;
    if (prev % columns == columns - 1) return prev - 1;

    const int step = GetShortRoute(prev, target, place);
    if (step == target || !IsReserved(step, place)) return step;
    // The detour is at right angles to the way ahead. From 12 toward 55 with 17 taken, it tries
    // 11, then 13.
    const int aside = prev / columns == target / columns ? columns : 1;
    for (const int square : {prev - aside, prev + aside}) {
        if (IsWalkable(square, place)) return square;
    }
    // With both sides blocked, it goes through the taken square; it reserves nothing, so the
    // holder's reservation stays.
    return step;
}

int Map::GetNextExitRoute(int prev, int target, eType place) {
    // `NO_SQUARE` stands for a visitor still on the grid, whose first route square is the one at
    // the gateway.
    return prev == NO_SQUARE ? ROUTE_GATEWAY[place] : GetShortRoute(prev, target, place);
}

}  // namespace bm
