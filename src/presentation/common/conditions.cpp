/*
 * Decides which customers, fish and wild animals may appear. GetCompareData counts what stands on
 * the farm, and the IsMeetConditions overloads test a kind's condition list against that count,
 * with a further test of room for wild animals. Level, hotel, season and farm type are not part of
 * the count but are read afresh at each test. A visitor placed after the count was taken is not in
 * it.
 */
#include "presentation/common/conditions.h"

#include <algorithm>

#include "core/manager.h"
#include "farm/facility.h"
#include "world/map.h"

namespace bm::Common {
namespace {

constexpr int CHICKS_PER_POULTRY_HOUSE = 2;

/// `times` is how often the kind's list asks for this same thing.
bool Holds(Condition condition, int times, const ConditionCompare& compare) {
    const Data& data = Data::Current();
    switch (condition.category) {
        using enum ConditionCategory;
        case SEASON_EVENT: return Index(SeasonEvent()) == condition.type;
        case LEVEL: return data.level >= condition.type;
        // A facility listed twice gives a times of 2 for both entries, so two of them must stand.
        // Farm animals follow the same rule.
        case FACILITY: return compare.facility_count[condition.type] >= times;
        // Repeats do not add up for trees: one is enough however often it is listed.
        case FACILITYITEM: return compare.tree_count[condition.type] > 0;
        case FARMANIMAL: return compare.animal_count[condition.type] >= times;
        // The first room earns no star.
        case HOTEL: return data.hotel_data.level - 1 >= condition.type;
        case FARM_TYPE: return Index(Data::farm_type) == condition.type;
        // A category without a case above never blocks a kind.
        default: return true;
    }
}

bool AllHold(const ConditionList& conditions, const ConditionCompare& compare) {
    // An empty list holds, so a kind without conditions is admitted.
    return std::ranges::all_of(conditions, [&](Condition condition) {
        return Holds(condition, static_cast<int>(std::ranges::count(conditions, condition)), compare);
    });
}

bool HasRoomFor(WildAnimalCategory category, const ConditionCompare& compare) {
    const int present = compare.wild_animal_category_count[category];
    // Two poultry houses give room for 4, so a chick may come while 3 are present but not at 4.
    // Without a house, 0 < 0 fails and none comes.
    if (category == WildAnimalCategory::CHILD)
        return present < CHICKS_PER_POULTRY_HOUSE * compare.facility_count[FacilityType::POULTRY_1];
    if (category == WildAnimalCategory::FOWL) {
        const bool resort = Data::farm_type == FarmType::RESORT;
        // One fowl for each river, or on the resort for each rocky spot.
        return present < compare.facility_count[resort ? FacilityType::ROCKYSPOT_1 : FacilityType::RIVER_1];
    }
    return true;
}

void Count(const Facility& plot, ConditionCompare& compare) {
    // Upgraded plots are filed under their first grade, which is why HasRoomFor can look up
    // POULTRY_1 alone and still find them.
    ++compare.facility_count[Facility::FirstGrade(plot.Type())];
    if (plot.Tree() != FacilityItem::NONE) ++compare.tree_count[plot.Tree()];
    // The bound is inclusive, so the slot numbered TREE_SLOT is searched for an animal too.
    for (int slot = 0; slot <= FacilityData::TREE_SLOT; ++slot) {
        if (plot.Animal(slot) != FarmAnimalType::NONE) ++compare.animal_count[plot.Animal(slot)];
    }
}

}  // namespace

eSEASON_EVENT SeasonEvent() {
    switch (ToCivil(Clock::Now()).month) {
        case 8: return eSEASON_EVENT::SUMMER;
        case 10: return eSEASON_EVENT::HALLOWEEN;
        case 12: return eSEASON_EVENT::CRISTMAS;
        default: return eSEASON_EVENT::NONE;
    }
}

ConditionCompare GetCompareData() {
    const Manager& manager = *Manager::instance;
    ConditionCompare compare;
    for (const Ref<Facility>& plot : manager.map->facility_list) {
        // Plots in any other state count for nothing, nor do the tree and animals on them.
        if (plot->State() == FacilityState::ACTIVE) Count(*plot, compare);
    }
    for (const WildAnimalCategory category : All<WildAnimalCategory>()) {
        for (const WildAnimalData::Area& area : manager.data.wild_animal_data.visit[category].areas) {
            if (area.type != WildAnimalType::NONE) ++compare.wild_animal_category_count[category];
        }
    }
    return compare;
}

bool IsMeetConditions(CustomerType type, const ConditionCompare& compare) {
    return AllHold(CustomerCatalogue::tCONDITION[type], compare);
}

bool IsMeetConditions(FishType type, const ConditionCompare& compare) {
    return AllHold(Fish::tCONDITION[type], compare);
}

bool IsMeetConditions(WildAnimalType type, const ConditionCompare& compare) {
    return AllHold(WildAnimalCatalogue::tCONDITION[type], compare) &&
           HasRoomFor(WildAnimalCatalogue::TypeToCategory(type), compare);
}

}  // namespace bm::Common
