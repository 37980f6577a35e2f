#pragma once

#include "core/kinds/customer.h"
#include "core/kinds/facility.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"

// Who may appear on the farm as it stands: guests, wild visitors and fish.
namespace bm::Common {

using eSEASON_EVENT = bm::SeasonEvent;

/// By the month of the local date; NONE for most of the year.
eSEASON_EVENT SeasonEvent();

/// A count of what stands on the active plots. Take one for each decision and test many kinds against it.
struct ConditionCompare {
    KindArray<FacilityType, int> facility_count{};  ///< Every grade counts as the first.
    KindArray<FacilityItem, int> tree_count{};
    KindArray<FarmAnimalType, int> animal_count{};
    KindArray<WildAnimalCategory, int> wild_animal_category_count{};  ///< Visitors that are here now.
};

ConditionCompare GetCompareData();

bool IsMeetConditions(CustomerType type, const ConditionCompare& compare);
bool IsMeetConditions(FishType type, const ConditionCompare& compare);
/// A chick or a fowl also needs room on a plot.
bool IsMeetConditions(WildAnimalType type, const ConditionCompare& compare);

}  // namespace bm::Common
