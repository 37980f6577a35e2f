/*
 * Restores the wild visitors of each category and saves every later visit. Data::farm_type must be
 * set before Init runs, because a saved visitor is checked against the current farm's list. The
 * time of the last try is kept per category, apart from the areas, so Visiting does not change it.
 */
#include "core/data/wild_animal_data.h"

#include "core/data/data.h"
#include "core/data/saved.h"

namespace bm {
namespace {

/// A new farm does not wait a whole interval for its first visitors.
constexpr Ticks HEAD_START = SecondsToTicks(290);

WildAnimalData::Area LoadArea(WildAnimalCategory category, int id) {
    const WildAnimalType visitor =
        saved::OneOf(key::WILD_ANIMAL_TYPE(category, id), WildAnimalType::NONE, [&](WildAnimalType type) {
            return WildAnimalCatalogue::GetList(category).contains(type) &&
                   WildAnimalCatalogue::tWILDANIMAL_ORDER[Data::farm_type].contains(type);
        });
    // The stamp depends on the visitor: if its type was refused, the area is empty and its time
    // reads as 0.
    return {visitor, saved::StampIf(visitor != WildAnimalType::NONE, key::WILD_ANIMAL_TIME(category, id))};
}

}  // namespace

void WildAnimalData::Init() {
    for (const WildAnimalCategory category : All<WildAnimalCategory>()) {
        visit_time[category] = saved::Stamp(key::WILD_ANIMAL_VISIT_TIME(category), Clock::Now() - HEAD_START);
        // Replacing the whole entry drops the areas of an earlier load, which the loop below would
        // otherwise add to.
        visit[category] = {.category = category};
        for (int id = 0; id < tVISIT_MAX[category]; ++id)
            visit[category].areas.push_back(LoadArea(category, id));
    }
}

void WildAnimalData::SetVisitTime(Ticks time, WildAnimalCategory category) {
    saved::Set(visit_time[category], key::WILD_ANIMAL_VISIT_TIME(category), time);
}

void WildAnimalData::Visiting(WildAnimalCategory category, int area, WildAnimalType type, Ticks time) {
    Area& place = visit[category].areas.at(area);
    saved::Set(place.type, key::WILD_ANIMAL_TYPE(category, area), type);
    saved::Set(place.time, key::WILD_ANIMAL_TIME(category, area), time);
}

}  // namespace bm
