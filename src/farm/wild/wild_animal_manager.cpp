/*
 * Counts the seconds for each category of wild animal and, once the interval has passed, looks for
 * a vacant place and an animal to fill it. The saved record holds who stays where and since when;
 * the timers that end the stays live only in memory, and Init rebuilds them from it. Init has to
 * run before Update, because it sizes the timer lists that StartStay indexes. New and restored
 * visits both go through StartStay, and GoBack ends a stay and frees its place.
 */
#include "farm/wild/wild_animal_manager.h"

#include <optional>

#include "core/manager.h"
#include "engine/app.h"
#include "farm/wild/small_animal.h"
#include "presentation/common/conditions.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int LEVELS_PER_PLACE = 4;

WildAnimalData& Record() { return Data::Current().wild_animal_data; }

std::optional<int> VacantArea(WildAnimalCategory category) {
    // Level 9 gives 9 / 4 + 1 = 3 places, unless the category's maximum is lower.
    const int places =
        std::min(Data::Current().level / LEVELS_PER_PLACE + 1, WildAnimalData::tVISIT_MAX[category]);
    for (int place = 0; place < places; ++place) {
        if (Record().visit[category].areas[place].type == WildAnimalType::NONE) return place;
    }
    return std::nullopt;
}

/// The first that may come and is new to the album; failing that, any that may come.
WildAnimalType DecideAnimal(WildAnimalCategory category) {
    const Common::ConditionCompare farm = Common::GetCompareData();
    WildAnimal::List candidates;
    for (const WildAnimalType type : WildAnimal::GetList(category)) {
        if (!Manager::instance->map->IsGoToFarm(type) || !Common::IsMeetConditions(type, farm)) continue;
        if (!Data::Current().GetReg(type)) return type;
        candidates.push_back(type);
    }
    return candidates.empty() ? WildAnimalType::NONE : Random::Pick(candidates);
}

}  // namespace

void WildAnimalManager::Init() {
    for (const WildAnimalCategory category : All<WildAnimalCategory>()) {
        VisitAnimal& schedule = visit_animals[category];
        // Unsigned, so that a clock that was put back still gives a phase within the interval.
        const std::uint64_t seconds_away = (Clock::Now() - Record().visit_time[category]) / TICKS_PER_SECOND;
        // With an interval of 30, an absence of 100 seconds leaves a phase of 10. The visits
        // missed meanwhile are not made up.
        schedule.elapsed_time = static_cast<float>(seconds_away % VISIT_INTERVAL[category]);
        schedule.timer_list.resize(WildAnimalData::tVISIT_MAX[category]);
        for (int place = 0; const WildAnimalData::Area& area : Record().visit[category].areas) {
            // The saved arrival is passed on, so the stay counts from when the animal came and not
            // from the restart.
            if (area.type != WildAnimalType::NONE) StartStay(area.type, place, area.time, false);
            ++place;
        }
    }
}

void WildAnimalManager::Update(float frame_time) {
    for (const WildAnimalCategory category : All<WildAnimalCategory>()) {
        float& elapsed_time = visit_animals[category].elapsed_time;
        elapsed_time += frame_time;
        if (elapsed_time <= VISIT_INTERVAL[category]) continue;
        // The excess over the interval is dropped, so one long frame brings at most one attempt
        // per category.
        elapsed_time = 0;
        Visit(category);
    }
}

void WildAnimalManager::Visit(WildAnimalCategory category) {
    const Ticks now = Clock::Now();
    // Noted even if nobody comes, because Init works out the phase from the last attempt, not from
    // the last arrival.
    Record().SetVisitTime(now, category);
    const std::optional<int> place = VacantArea(category);
    if (!place) return;
    const WildAnimalType type = DecideAnimal(category);
    if (type == WildAnimalType::NONE) return;

    Record().Visiting(category, *place, type, now);
    StartStay(type, *place, now, true);
    SmallAnimal::Call(type);
    // From here on DecideAnimal no longer puts this type ahead of the others.
    if (!Data::Current().GetReg(type)) Data::Current().SetReg(type);
}

/// The place is held for the whole stay even if the map has no seat for the figure.
void WildAnimalManager::StartStay(WildAnimalType type, int place, Ticks arrival, bool entry) {
    Manager::instance->map->GoToFarm(type, place, entry);
    visit_animals[WildAnimal::TypeToCategory(type)].timer_list.at(place) =
        Timer::Create(arrival, STAY_TIME, Owned(this, [=, this] { GoBack(type, place); }));
}

void WildAnimalManager::GoBack(WildAnimalType type, int place) {
    const WildAnimalCategory category = WildAnimal::TypeToCategory(type);
    // ForceAnimalDestroy gets here before the stay is over. A timer left running would call GoBack
    // a second time for this place.
    Timer::Remove(visit_animals[category].timer_list.at(place));
    Manager::instance->map->ReturnFromFarm(type, place);
    // NONE is what VacantArea looks for, so this opens the place to the next visitor.
    Record().Visiting(category, place, WildAnimalType::NONE, 0);
}

}  // namespace bm
