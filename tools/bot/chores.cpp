/*
 * Does one round of free tasks by tapping, and reads the live save to tell which taps are worth
 * making. DoChores runs the chores in a fixed order. Those that open another view go back to the
 * farm at their end, because the next chore looks for its targets there.
 */
#include "bot/chores.h"

#include <algorithm>

#include "bot/farm_view.h"
#include "bot/player.h"
#include "business/hotel_manager.h"
#include "business/store_manager.h"
#include "core/utils.h"
#include "dice/sugoroku/links.h"
#include "engine/app.h"
#include "farm/farm_animal.h"
#include "world/worker_manager.h"

namespace bm::bot {
namespace {

void TendPlots(Player& player) {
    for (const Facility& plot : Plots()) {
        // A plot with fish is ready when its first timer stands at zero.
        const bool has_fish = plot.IsFishable() && Saved().facility_data[plot.my_id].timer[0] == 0;
        if (has_fish || plot.State() == FacilityState::FIX) player.Touch(plot.object());
        for (const Ref<FarmAnimal>& animal : plot.animal_info.animals) {
            // The reference may be empty, so it is tested before its id is used.
            if (animal && plot.animal_info.IsReady(animal->my_id)) player.Touch(animal->object());
        }
    }
}

void PickUp(Player& player) {
    for (const char* path : {"Manager/**/heart*", "Manager/map_coin_exp*", "Manager/**/tip",
                             "**/StoreManager/pay_bag*", "**/HotelManager/hotel_customer*"}) {
        player.TouchAll(path);
    }
}

/// They finish a build, sell out a full shop or open an egg.
void WatchVideos(Player& player) {
    for (const char* path : {"**/present_video*", "Manager/egg_*"}) {
        for (const Ref<Object>& offer : FindAll(path)) {
            // Without a successful tap no offer opens, and waiting for its button would be in
            // vain.
            if (!player.Touch(offer)) continue;
            player.Wait(1);
            player.Press("**/icon_ok");
            // Met at once by an offer that starts no sale.
            player.Await(
                "the sale's end", [] { return !Game().store->sale_play; }, 60);
            player.BackToFarm();
        }
    }
}

void CollectBills(Player& player) {
    if (WorkerManager::IsWorkerAssign(WorkPlace::HOTEL)) return;
    // The hotel is opened only when at least one room has a bill to collect.
    if (std::ranges::none_of(Saved().hotel_data.rooms, &HotelData::Room::IsUnpaid)) return;
    player.Press(Game().hotel->hotel_exterior);
    player.TouchAll("**/room_*/pay_bag*");
    player.BackToFarm();
}

void FillSilo(Player& player) {
    const SailoData& silo = Saved().sailo_data;
    const int capacity = SailoData::GRASS_STOCK_MAX[silo.level];
    // Waits until the stock is down to a quarter, which saves a trip in most rounds. With a
    // capacity of 50 the division gives 12, so a stock of 13 is left alone and 12 is topped up.
    if (silo.grass_stock > capacity / 4) return;
    player.Press("UI/silo");
    for (const Ref<Object>& tuft : FindAll("UI/silo/**/area_*/*/grass_*")) {
        // The stock is read from the live save before each tuft, so cutting stops as soon as the
        // silo is full.
        if (silo.grass_stock < capacity) player.Touch(tuft);
    }
    player.BackToFarm();
}

/// Adds to `route` so many steps without a U-turn. False if the roads do not allow it.
bool FindRoute(std::vector<BoardDirection>& route, int square, int came_from, int steps) {
    if (steps == 0) return true;
    for (const BoardDirection direction : All<BoardDirection>()) {
        const int next = DiceBoard::Neighbour(square, direction);
        // Only the square just left is barred, so a route may cross an earlier square again by way
        // of a loop.
        if (next == DiceBoard::NO_ROAD || next == came_from) continue;
        route.push_back(direction);
        if (FindRoute(route, next, square, steps - 1)) return true;
        // Takes back a step from which the rest cannot be walked, then tries the next direction.
        // After a failure the route is therefore as long as it was before the call.
        route.pop_back();
    }
    return false;
}

void ThrowDice(Player& player) {
    constexpr int REFILL_TIME = 1800;
    const SugorokuData& board = Saved().sugoroku_data;
    if (IsOnResort() || Saved().level < 2) return;
    // Zero means that no refill is running. Otherwise the board is left alone until 1800 seconds
    // have passed.
    if (board.restore_time != 0 && SecondsSince(board.restore_time) < REFILL_TIME) return;
    player.Press("UI/sugoroku/icon");
    while (board.dice_remind_count > 0) {
        player.Press("**/dice_area/dice_*");
        player.Await("the die", [&] { return board.dice_value != SugorokuData::ROLLING; });
        std::vector<BoardDirection> route;
        // Searched only once the die has settled, as the route must have exactly that many steps.
        if (!FindRoute(route, board.current, DiceBoard::NO_ROAD, board.dice_value)) {
            throw std::runtime_error("no road is as long as the throw");
        }
        // One press moves one square, so a throw of 3 takes three presses.
        for (const BoardDirection direction : route)
            player.Press("**/sugoroku_cursor*/" + LowerName(direction));
    }
    player.BackToFarm();
}

}  // namespace

void DoChores(Player& player) {
    for (const auto chore : {TendPlots, PickUp, WatchVideos, CollectBills, FillSilo, ThrowDice})
        chore(player);
}

}  // namespace bm::bot
