/*
 * Gives the catalogues a small vocabulary for writing constant condition tables. Needs hands its
 * arguments in turn to the Add overload for their type, which appends a category and a number to a
 * ConditionList, and Table files the finished lists under their kinds.
 */
#pragma once

#include "core/kinds/condition.h"
#include "core/kinds/facility.h"
#include "core/kinds/farm_animal.h"
#include "core/kinds/game.h"

namespace bm {

/// The words in which the catalogues write their conditions: `Needs(Times{3, PIG_3}, TREE_1, Level{34},
/// NORMAL)`.
namespace needs {

// A type of its own for a bare number lets overloading choose the category: Level{5} becomes
// LEVEL, HotelStars{5} becomes HOTEL.
struct Level {
    int level;
};
struct HotelStars {
    int stars;
};
struct Times {
    int count;
    FarmAnimalType animal;
};

constexpr void Add(ConditionList& list, ConditionCategory category, int type) {
    list.push_back({category, type});
}
constexpr void Add(ConditionList& list, Condition condition) { list.push_back(condition); }
constexpr void Add(ConditionList& list, Level need) { Add(list, ConditionCategory::LEVEL, need.level); }
constexpr void Add(ConditionList& list, HotelStars need) { Add(list, ConditionCategory::HOTEL, need.stars); }
constexpr void Add(ConditionList& list, FarmType farm) {
    Add(list, ConditionCategory::FARM_TYPE, Index(farm));
}
constexpr void Add(ConditionList& list, SeasonEvent season) {
    Add(list, ConditionCategory::SEASON_EVENT, Index(season));
}
constexpr void Add(ConditionList& list, FacilityType plot) {
    Add(list, ConditionCategory::FACILITY, Index(plot));
}
constexpr void Add(ConditionList& list, FacilityItem tree) {
    Add(list, ConditionCategory::FACILITYITEM, Index(tree));
}
constexpr void Add(ConditionList& list, FarmAnimalType animal) {
    Add(list, ConditionCategory::FARMANIMAL, Index(animal));
}
// Repeats the animal's entry instead of storing a count, so Times{3, PIG_3} takes up three places
// in the list. A count of 0 adds nothing.
constexpr void Add(ConditionList& list, Times need) {
    for (int i = 0; i < need.count; ++i) Add(list, need.animal);
}

// The fold over the comma runs from left to right, so the list keeps the order of the arguments,
// on which lookups by index rely.
constexpr ConditionList Needs(auto... needs) {
    ConditionList list;
    (Add(list, needs), ...);
    return list;
}

template <Kind E>
struct Row {
    E kind;
    ConditionList conditions;
};

// A kind without a row keeps an empty list, and of two rows for one kind the later wins.
template <Kind E>
constexpr KindArray<E, ConditionList> Table(std::initializer_list<Row<E>> rows) {
    KindArray<E, ConditionList> table{};
    for (const Row<E>& row : rows) table[row.kind] = row.conditions;
    return table;
}

// Each enumeration has its own NONE and MAX, so only one of them can be opened whole.
using enum FarmAnimalType;
inline constexpr FarmType NORMAL = FarmType::NORMAL;
inline constexpr FarmType RESORT = FarmType::RESORT;
inline constexpr FacilityType GRAZE_1 = FacilityType::GRAZE_1;
inline constexpr FacilityType POULTRY_1 = FacilityType::POULTRY_1;
inline constexpr FacilityType STABLE_1 = FacilityType::STABLE_1;
inline constexpr FacilityType RIVER_1 = FacilityType::RIVER_1;
inline constexpr FacilityType ROCKYSPOT_1 = FacilityType::ROCKYSPOT_1;
inline constexpr FacilityItem TREE_1 = FacilityItem::TREE_1;
inline constexpr FacilityItem TREE_4 = FacilityItem::TREE_4;

}  // namespace needs

}  // namespace bm
