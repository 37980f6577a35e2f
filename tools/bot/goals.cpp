/*
 * Decides what to spend coins on next and carries it out by tapping. PursueGoals tries the goals
 * in order of urgency and stops at the first that returns true, so a call takes at most one step
 * and the next call judges the changed save anew. A goal that returns false has done nothing and
 * lets the next one try.
 */
#include "bot/goals.h"

#include <algorithm>

#include <fmt/format.h>

#include "bot/farm_view.h"
#include "bot/office.h"
#include "bot/plan.h"
#include "bot/player.h"
#include "core/price.h"
#include "core/utils.h"

// A goal says whether it had anything to do.
namespace bm::bot {
namespace {

/// What is not urgent is bought only by someone who could pay for it this many times.
constexpr int COMFORT = 3;

bool IsOpen(const Facility& plot) { return Saved().facility_data[plot.my_id].enabled == FacilityData::OPEN; }

bool SharesPen(const Facility& plot, int slot, FarmAnimalType kind) {
    // Handled first, because 1 - slot finds a neighbour only for the pair 0 and 1.
    if (slot == AnimalInfo::TREE) return true;
    const FarmAnimalType neighbour = plot.Animal(1 - slot);
    return neighbour == FarmAnimalType::NONE ||
           FarmAnimalCatalogue::TypeToPrefix(neighbour) == FarmAnimalCatalogue::TypeToPrefix(kind);
}

bool StockPlots(Player& player) {
    // An animal is paid for on delivery, so until then there is no telling what is left to spend.
    for (const Facility& plot : Plots()) {
        // Returns true although nothing was bought, which keeps the later goals from spending the
        // coins that the delivery will need.
        if (std::ranges::count(plot.animal_info.shoping, true) > 0) return true;
    }
    const Herd herd = PlannedHerd();
    for (const Facility& plot : Plots()) {
        for (int slot = 0; slot < Facility::ANIMAL_MAX; ++slot) {
            const FarmAnimalType kind = herd[plot.my_id][slot];
            // Passes over slots that are already as planned, have no plan, or call for an animal
            // that cannot be bought yet. As this comes before the release below, no animal is let
            // go for want of its successor.
            if (kind == plot.Animal(slot) || kind == FarmAnimalType::NONE || !CanBuy(kind)) continue;
            if (plot.IsThereAnimals(slot)) {
                // Only the release happens now. The slot is filled by a later call, which finds it
                // empty.
                ReleaseAnimal(player, plot, slot);
            } else if (SharesPen(plot, slot, kind)) {
                BuyAnimal(player, plot, slot, kind);
            } else {
                // The neighbour has another prefix, so this slot must wait until that animal has
                // been replaced or released.
                continue;
            }
            return true;
        }
    }
    return false;
}

bool DevelopPlots(Player& player) {
    // Plots 0 to 7 get a tree.
    constexpr int TREE_PLOTS = 8;
    const FacilityItem tree = Facility::tree_prefix[Data::farm_type][0];
    for (const Facility& plot : Plots()) {
        const int id = plot.my_id;
        const FacilityType type = PlannedFacility(id);
        if (type == FacilityType::NONE) continue;
        if (!IsOpen(plot)) {
            // A plot that is too dear does not end the search, since a later one may be within
            // reach.
            if (!CanAfford(Price::OpenFacilityUnlockPrice(id), Price::OpenFacilityUnlockLevel(id))) continue;
            BuyLand(player, plot);
        } else if (plot.State() == FacilityState::GRASS || plot.State() == FacilityState::EMPTY) {
            if (!CanAfford(Price::OpenFacilityPrice(type), Price::OpenFacilityBuyUnlockLevel(type))) continue;
            Build(player, plot, type);
        } else if (id < TREE_PLOTS && plot.Tree() == FacilityItem::NONE &&
                   CanAfford(COMFORT * Price::OpenFacilityItemPrice(tree),
                             Price::OpenFacilityItemBuyUnlockLevel(tree))) {
            // The last of three stages, after land and building, each taken in a call of its own.
            // With COMFORT at 3, a tree that costs 200 waits until there are 600 coins.
            PlantTree(player, plot);
        } else {
            continue;
        }
        return true;
    }
    return false;
}

/// The silo, the shop or the hotel, each of which grows by four wings.
struct Building {
    std::string_view door, wing;
    // The number already built, and so also the index of the next one's level and price.
    int wings;
    // Zero while nothing is being built.
    Ticks building_since;
    std::array<int, 4> levels, prices;
};

bool Expand(Player& player, const Building& building) {
    constexpr int BUILD_TIME = 602;
    if (building.wings == std::ssize(building.prices)) return false;
    const bool begun = building.building_since != 0;
    // A wing takes two visits: one pays for it, and another opens it once 602 seconds have passed.
    // In between there is nothing to do here.
    if (begun ? SecondsSince(building.building_since) < BUILD_TIME
              : !CanAfford(building.prices[building.wings], building.levels[building.wings])) {
        return false;
    }
    player.Press(building.door);
    player.Press(
        fmt::format("**/{}_{}/{}_icon*", building.wing, building.wings + 1, begun ? "construct" : "lock"));
    if (!begun) player.Press("**/icon_ok");
    player.BackToFarm();
    return true;
}

bool ExpandBuildings(Player& player) {
    using namespace Price;
    const SailoData& silo = Saved().sailo_data;
    const StoreData& shop = Saved().store_data;
    const HotelData& hotel = Saved().hotel_data;
    // The || stops at the first building that was acted on, so the silo goes before the shop and
    // the shop before the hotel.
    return Expand(player, {"UI/silo", "area", silo.level, silo.sailo_update_time, tOPEN_SAILO_LEVEL,
                           tOPEN_SAILO_PRICE}) ||
           Expand(player, {"**/StoreManager/store_*", "table", shop.level, shop.store_update_time,
                           tOPEN_TABLE_LEVEL, tOPEN_TABLE_PRICE}) ||
           Expand(player, {"**/HotelManager/hotel_*", "room", hotel.level, hotel.hotel_update_time,
                           tOPEN_ROOM_LEVEL, tOPEN_ROOM_PRICE});
}

bool Staff(Player& player) {
    using enum WorkPlace;
    // The worker in slot n goes to the nth post, so this order also decides which posts are filled
    // first.
    constexpr std::array POSTS{SAILO, FACILITY_0, FACILITY_1, FACILITY_3,
                               HOTEL, FACILITY_2, FACILITY_4, FACILITY_5};
    for (int slot = 0; slot < std::ssize(POSTS); ++slot) {
        const int stars = Saved().worker_data.worker_level[slot];
        if (stars == WorkerData::WORKER_LEVEL_MAX) continue;
        const int price = stars == 0 ? Price::OpenWorkerPrice(slot) : Price::LvUpWorkerPrice();
        // Gives up instead of looking further, so that coins are saved for this worker. Each one
        // thus reaches the top level before the next is hired.
        if (!CanAfford(COMFORT * price, Price::OpenWorkerMenu())) return false;
        stars == 0 ? Hire(player, slot, POSTS[slot]) : Promote(player, slot);
        return true;
    }
    return false;
}

}  // namespace

void PursueGoals(Player& player) {
    for (const auto goal : {StockPlots, DevelopPlots, ExpandBuildings, Staff}) {
        if (goal(player)) return;
    }
}

}  // namespace bm::bot
