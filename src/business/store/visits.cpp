/*
 * Decides on every update whether a visit to the shop is due, and then either sells the missed
 * visits straight into the till or sends a shopper along the road. Both ways move
 * next_customer_time on. A rush shortens the interval and keeps two counts, one of shoppers still
 * to come and one of shoppers still to leave; the second triggers the final sale.
 */
#include <fmt/format.h>

#include "business/roadside.h"
#include "business/store_customer.h"
#include "business/store_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "story/event.h"
#include "world/map.h"

namespace bm {
namespace {

/// Seconds between visits, by the number of tables.
constexpr std::array SEC{7, 6, 5, 5};
constexpr Ticks RUSH_INTERVAL = TICKS_PER_SECOND / 2;
constexpr int RUSH_SHOPPERS = 10;
constexpr int OIL_BASE = 4;
constexpr int OIL_COUNT_MAX = 4;

bool IsThereAnimals() { return Manager::instance->map->IsThereAnimal(); }

void Reserve(int items) {
    Data& data = Data::Current();
    data.reservation_sale_harvest = items;
    data.SetSumSaleValue();
}

}  // namespace

void StoreManager::ResumeSales() {
    if (store_data->stock_earnings > 0) PutUpTill(store_data->stock_earnings);

    // The clock may have been set back since the visit was planned.
    const Ticks latest = Clock::Now() + VisitInterval();
    // A time in the past is left alone, because Visit works out the missed visits from it.
    if (store_data->next_customer_time > latest) {
        Utils::Log("RESET");
        store_data->SetNextCustomerTime(latest);
    }
}

Ticks StoreManager::VisitInterval() const {
    // Level 1 gives 7 seconds and level 4 gives 5; a level outside 1 to 4 makes at() throw.
    return run_custmer_start > 0 ? RUSH_INTERVAL : SecondsToTicks(SEC.at(store_data->level - 1));
}

/// A visit that can neither be made up for nor be paid in person stays due.
void StoreManager::Visit() {
    const Ticks now = Clock::Now();
    if (store_data->next_customer_time >= now) return;

    const Ticks interval = VisitInterval();
    // Counts the visits beyond the one now due: 20 seconds late at a 7-second interval gives 2,
    // and 6 seconds late gives 0, which leaves room for a live shopper.
    const std::int64_t missed = (now - store_data->next_customer_time) / interval;
    const int reserved = Data::Current().reservation_sale_harvest;
    const StoryState story = Manager::events->state;
    const bool open_to_shoppers = story == StoryState::NONE || story == StoryState::TUTORIAL_STORE;

    if ((missed > 0 && story == StoryState::NONE) || (reserved > 0 && !sale_play)) {
        // Cleared before the sale so that the same reservation is not sold again on a later
        // update; the local copy still holds the number.
        Reserve(0);
        CatchUp(missed + reserved);
    } else if (open_to_shoppers && product_set && IsThereAnimals()) {
        SendShopper();
    } else {
        return;
    }
    store_data->SetNextCustomerTime(now + interval);
}

void StoreManager::CatchUp(std::int64_t visits) {
    int takings = 0;
    // Stops at the first sale that finds nothing. A day away at 7 seconds a visit would otherwise
    // mean over 12,000 tries on empty tables.
    for (; visits > 0 && product_set; --visits) {
        if (const auto buy = BuyHarvest()) takings += buy->coin;
    }
    if (takings > 0) Stock(takings);
}

void StoreManager::SendShopper() {
    Instantiate(Utils::FarmPrefab("store_customer"), *object().parent())
        .Get<StoreCustomer>()
        .Run(*this, store_exterior->WorldPosition().x, GetOrderInLayer());
    if (run_custmer_start > 0) --run_custmer_start;
}

int StoreManager::GetOrderInLayer() {
    const int order = Roadside::GetOrderInLayer(*store_exterior) + oil_count * OIL_BASE;
    // The multiplier runs 1, 2, 3, 1, so successive shoppers are raised by 4, 8, 12 and then 4
    // again.
    if (++oil_count == OIL_COUNT_MAX) oil_count = 1;
    return order;
}

void StoreManager::DeleteStoreCustomer(Object& customer) {
    Destroy(customer);
    // Without a rush the count is 0 or less and stays as it is. In a rush it falls from 10, and
    // only the departure that brings it to 0 goes on to the sale.
    if (run_custmer_buy <= 0 || --run_custmer_buy > 0) return;
    if (store_inner) {
        DoSpotSale();
    } else {
        SetSaleAdComplete();
    }
}

/// The rush is not saved. The stock is reserved instead, to be sold into the till if the game ends first.
void StoreManager::SetRushCustomer() {
    RemoveSaleBoxes();
    store_data->next_customer_time = Clock::Now();
    run_custmer_start = run_custmer_buy = RUSH_SHOPPERS;
    // While this is set, Visit does not take the reservation for one left over from an interrupted
    // rush.
    sale_play = true;
    Reserve(DoSpotSaleReservation());
}

int StoreManager::DoSpotSaleReservation() const {
    const int stock = CountItems();
    Utils::Log(fmt::format("sum：{}", stock));
    return stock;
}

}  // namespace bm
