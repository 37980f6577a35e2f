/*
 * Watches a farm that nobody touches and fails unless it proves to be alive. `Inspect` first
 * gathers hopes, each a condition with the complaint to throw if it never holds. It then lets time
 * pass in short glances and strikes off each hope the first time it holds, so hopes need not hold
 * together or go on holding. Once none is left and the shortest watch is over, it looks for
 * leftovers: lasting copies of one template, and too many objects, tweens or timers.
 */
#include "monkey/inspection.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/core.h>

#include "business/customer.h"
#include "business/hotel_manager.h"
#include "business/store_customer.h"
#include "business/store_manager.h"
#include "core/manager.h"
#include "engine/engine.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "farm/grass.h"
#include "farm/wild/fowl.h"
#include "farm/wild/small_animal.h"
#include "monkey/monkey.h"
#include "playtest/search.h"
#include "playtest/virtual_audio.h"
#include "presentation/common/bus.h"
#include "presentation/touch/touch_event.h"
#include "story/office_manager.h"
#include "world/map.h"
#include "world/worker.h"

namespace bm {
namespace {

// Hopes are tested about ten times a second, so a condition that holds for less than a glance can
// be missed.
constexpr double GLANCE_SECONDS = 0.1;
// Kept even when every hope comes true at once, so that short-lived copies have ten seconds to go
// before litter is counted.
constexpr double SHORTEST_WATCH = 10;
/// Longer than a visitor's stay, for which it may stand in another's way.
constexpr double LONGEST_WATCH = 900;

// About twice what the fullest farm has.
constexpr int MOST_OBJECTS = 1600;
constexpr int MOST_TWEENS = 100;
constexpr int MOST_TIMERS = 100;
constexpr int MOST_LASTING_TWINS = 20;

/// Something that comes true sooner or later unless the game is stuck.
struct Hope {
    std::string otherwise;
    std::function<bool()> holds;
};
using Hopes = std::vector<Hope>;

Manager& Root() { return *Manager::instance; }

// Takes a snapshot: a component that appears during the watch is not in the list.
template <class T>
std::vector<Ref<T>> Every() {
    std::vector<Ref<T>> found;
    SceneRoot().ForEachDescendant([&](const Object& object) {
        if (const Ref<T> component = object.TryGet<T>()) found.push_back(component);
    });
    return found;
}

// The hope holds a `Ref`, which turns false once its passer is gone. Whoever arrives during the
// watch does not prolong it.
template <class T>
void HopeToSeeOff(Hopes& hopes) {
    for (const Ref<T>& passer : Every<T>())
        hopes.push_back({passer->object().Path() + " never leaves", [=] { return !passer; }});
}

// A slot is at rest when the plot, the save and the animal on show agree. An empty slot needs NONE
// in the save. A filled one needs an active, touchable animal whose state matches `IsReady`.
bool IsAtRest(const Facility& plot, int slot) {
    const Ref<FarmAnimal> animal = plot.animal_info.animals[slot];
    const FarmAnimalType saved = Root().data.facility_data[plot.my_id].farm_animals[slot];
    if (plot.animal_info.shoping[slot] || saved != plot.Animal(slot)) return false;
    if (!animal) return saved == FarmAnimalType::NONE;
    // The tree slot counts as housed whatever the plot's state; the other slots need an active
    // plot.
    const bool housed = slot == AnimalInfo::TREE || plot.state == FacilityState::ACTIVE;
    const auto look = plot.animal_info.IsReady(slot) ? FarmAnimalState::_STAY_1 : FarmAnimalState::_STAY_2;
    return housed && animal->object().IsActive() && animal->touch->GetEnabled() && animal->state == look;
}

void HopeForPlots(Hopes& hopes) {
    for (const Ref<Facility>& plot : Root().map->facility_list) {
        const std::string name = plot->object().name;
        // Touch must be on exactly when the plot waits for it, so a plot that takes touches at the
        // wrong time fails as well as one that ignores them.
        hopes.push_back({name + " takes no touch", [=] {
                             const bool waits = plot->state == FacilityState::FIX || plot->IsFishable();
                             return plot->touch_event->GetEnabled() == waits;
                         }});
        for (int slot = 0; slot < Facility::ANIMAL_MAX; ++slot) {
            hopes.push_back({fmt::format("the animal in slot {} of {} is stuck", slot, name),
                             [=] { return IsAtRest(*plot, slot); }});
        }
        // The start value is captured, so any change of `honey_time` counts, and a zero at the
        // start settles the hope at the first glance.
        if (plot->IsThereAnimals(AnimalInfo::TREE)) {
            hopes.push_back(
                {"nothing ripens in the tree of " + name, [=, since = plot->animal_info.honey_time] {
                     // A tree animal that was let go never ripens, and need not.
                     return since == 0 || plot->animal_info.honey_time != since ||
                            !plot->IsThereAnimals(AnimalInfo::TREE);
                 }});
        }
    }
    for (const Ref<Grass>& tuft : Every<Grass>()) {
        if (tuft->facility->state == FacilityState::CONSTRUCT) continue;
        hopes.push_back({tuft->object().Path() + " can never be cut", [=] {
                             return tuft->state == Grass::eState::CUT ||
                                    tuft->object().Get<TouchEvent>().GetEnabled();
                         }});
    }
}

// A visitor carries its own place. Any other walker counts only if it is the main character, and
// then only on FIELD; the rest stand on no square.
bool StandsOn(const Character& walker, int square, MapPlace place) {
    const auto* visitor = dynamic_cast<const Visitor*>(&walker);
    const bool on_grid =
        visitor ? visitor->place == place : &walker == Root().main.get() && place == MapPlace::FIELD;
    return on_grid && walker.current_index == square;
}

void HopeForWalkers(Hopes& hopes) {
    using enum Character::eState;
    const auto walkers = Every<Character>();
    // Fowl are asked for nothing. A walker outside FIELD and FACILITY must reach one of those
    // states. One already there must move from where it started, unless it is a small animal.
    // Being gone also counts.
    for (const Ref<Character>& walker : walkers) {
        const std::string name = walker->object().Path();
        if (walker->object().TryGet<Fowl>()) continue;
        if (walker->state != FIELD && walker->state != FACILITY) {
            hopes.push_back({name + " is stuck on its route",
                             [=] { return !walker || walker->state == FIELD || walker->state == FACILITY; }});
        } else if (!walker->object().TryGet<SmallAnimal>()) {
            hopes.push_back({name + " never moves", [=, from = walker->object().WorldPosition()] {
                                 return !walker || walker->object().WorldPosition() != from;
                             }});
        }
    }
    // One glance at which a square is free, or has a walker on it, settles its hope. Only walkers
    // from the start of the watch are looked up, so a square held for a newcomer has to become
    // free.
    for (const MapPlace place : {MapPlace::FIELD, MapPlace::CUSTOMER, MapPlace::W_ENTRY, MapPlace::W_EXIT}) {
        for (int square = 0; square < Map::SquareCount(place); ++square) {
            if (Map::IsKeepOut(square, place)) continue;
            const auto holds_it = [=](Ref<Character> walker) {
                return walker && StandsOn(*walker, square, place);
            };
            hopes.push_back({fmt::format("square {} of {} is reserved for nobody", square, Name(place)), [=] {
                                 return !Root().map->IsReserved(square, place) ||
                                        std::ranges::any_of(walkers, holds_it);
                             }});
        }
    }
}

void HopeForBusiness(Hopes& hopes) {
    hopes.push_back({"the sale never ends", [] { return !Root().store->sale_play; }});
    hopes.push_back({"the video never ends", [] { return !Root().playing_ad; }});
    // The two counts need to agree at one glance only, which leaves room for guests who come or go
    // meanwhile.
    hopes.push_back({"the lodgers are not the guests on the farm", [] {
                         return std::ranges::count_if(Root().data.hotel_data.rooms,
                                                      &HotelData::Room::IsLodging) ==
                                std::ssize(Every<Customer>());
                     }});
    // The keeper is expected only when some plot has animals. The spout time must lie more than a
    // second after the start, so a time set before the watch does not count.
    if (std::ranges::any_of(Root().map->facility_list,
                            [](Ref<Facility> plot) { return plot->AnimalCount(); })) {
        hopes.push_back({"the silo's keeper never comes", [since = Clock::Now()] {
                             return Root().data.sailo_data.spout_out_time > since + TICKS_PER_SECOND;
                         }});
    }
}

void HopeForSiloGrass(Hopes& hopes) {
    for (const SailoData::Area& area : Root().data.sailo_data.areas) {
        for (const SailoData::Area::Grass& tuft : area.grasses) {
            if (tuft.time == 0) continue;
            // The hope keeps a reference into the game's data, so the areas and their grasses must
            // stay in place while it is watched.
            hopes.push_back(
                {"the silo's grass never grows", [&tuft, cut = tuft.time] { return tuft.time != cut; }});
        }
    }
}

void HopeForPeace(Hopes& hopes, const VirtualAudio& audio) {
    hopes.push_back({"the office cannot be reached",
                     [] { return ReachOf(Manager::office->home->object()).point.has_value(); }});
    hopes.push_back(
        {"the farm's music is not the only one", [&audio] {
             // Other sounds may play along. The one music track must be a field track with a count
             // of one, so the same track playing twice fails too.
             auto playing = audio.Playing();
             std::erase_if(playing, [](const auto& voice) { return !platform::Audio::IsMusic(voice.first); });
             return playing.size() == 1 && playing.begin()->first.starts_with("bgm_field") &&
                    playing.begin()->second == 1;
         }});
}

Hopes AllHopes(const VirtualAudio& audio) {
    Hopes hopes;
    HopeForPlots(hopes);
    HopeForWalkers(hopes);
    HopeForBusiness(hopes);
    HopeForSiloGrass(hopes);
    HopeForPeace(hopes, audio);
    HopeToSeeOff<Common::Bus>(hopes);
    HopeToSeeOff<StoreCustomer>(hopes);
    return hopes;
}

void RequireAtMost(int most, int count, std::string_view what) {
    if (count > most) throw std::runtime_error(fmt::format("{} {} have piled up", count, what));
}

/// Many copies of a template side by side, all of which outlast the watch, were left behind.
void RequireNoLitter(const std::vector<Ref<Object>>& before) {
    // Copies under different parents are counted apart. The key views the object's own name, so no
    // object may be destroyed while the map is in use.
    std::map<std::pair<Object*, std::string_view>, int> twins;
    for (const Ref<Object>& object : before) {
        if (!object || !object->name.ends_with("(Clone)")) continue;
        const int count = ++twins[{object->parent(), object->name}];
        // Twenty twins pass and the 21st throws. Testing here first spares building a path for
        // every object.
        if (count > MOST_LASTING_TWINS) RequireAtMost(MOST_LASTING_TWINS, count, object->Path());
    }
}

}  // namespace

void Inspect(Monkey& monkey, const VirtualAudio& audio) {
    // Taken before the watch, so that the refs still set afterwards show what outlasted it.
    std::vector<Ref<Object>> before;
    SceneRoot().ForEachDescendant([&](Object& object) { before.emplace_back(object); });

    Hopes hopes = AllHopes(audio);
    for (double watched = 0; !hopes.empty() || watched < SHORTEST_WATCH; watched += GLANCE_SECONDS) {
        // Past the shortest watch the loop goes on only while a hope is left, so `front` has one
        // to name. Just the first unmet hope is reported.
        if (watched > LONGEST_WATCH) throw std::runtime_error(hopes.front().otherwise);
        // Waiting through the monkey also throws on a new fault or a refused value.
        monkey.Wait(GLANCE_SECONDS);
        std::erase_if(hopes, [](const Hope& hope) { return hope.holds(); });
    }

    RequireNoLitter(before);
    RequireAtMost(MOST_OBJECTS, Engine::Current().scene().CountObjects(), "objects");
    RequireAtMost(MOST_TWEENS, Engine::Current().sequences().Count(), "tweens");
    RequireAtMost(MOST_TIMERS, Timer::Count(), "timers");
}

}  // namespace bm
