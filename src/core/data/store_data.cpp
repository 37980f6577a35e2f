/*
 * Keeps the shop's tables and baskets the same in memory and in the preference store. Init
 * rebuilds the tables from the saved level and drops saved values that do not fit together; after
 * that, each operation changes a field and its key in one step. A basket runs through a cycle:
 * AddBasket gives it a kind and empty slots, AddItem and DelItem fill and empty them, and taking
 * the last item returns it to NONE.
 */
#include "core/data/store_data.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/data/saved.h"
#include "platform/log.h"

namespace bm {
namespace {

using Table = StoreData::Table;
using Basket = Table::Basket;
constexpr int EMPTY = Basket::Item::EMPTY;

// The kind is read first, because it decides how many slots count and whether their numbers mean
// fish or animals.
Basket LoadBasket(int table, int id) {
    Basket basket{.id = id, .type = saved::OneOf(key::STORE_BASKET(table, id), Harvest::NONE)};
    const int capacity = basket.type == Harvest::NONE ? 0 : basket.GetItemMax();
    const int kinds = basket.type == Harvest::FISH ? COUNT<FishType> : COUNT<FarmAnimalType>;

    // The slots beyond the capacity are read too, to clear what would turn up in a later, larger basket.
    for (int slot = 0; slot < Basket::SLOT_MAX; ++slot) {
        // Past the capacity the range is 0 to -1, which no number meets, so only the fallback
        // EMPTY is left. With a capacity of 5, slots 0 to 4 take a kind's number and slots 5 to 8
        // are reset to -1.
        const int value = saved::Int(key::STORE_BASKET_ITEM(table, id, slot), EMPTY, 0,
                                     slot < capacity ? kinds - 1 : EMPTY);
        if (slot < capacity) basket.items.push_back({slot, value});
        if (value != EMPTY) ++basket.item_count;
    }
    if (basket.item_count > 0) return basket;
    // A kind without a single item is not kept over a load: this test refuses every saved kind, so
    // the store overwrites it with NONE.
    return {.id = id,
            .type = saved::OneOf(key::STORE_BASKET(table, id), Harvest::NONE, [](Harvest) { return false; })};
}

Table LoadTable(int id) {
    Table table{.id = id};
    for (int basket = 0; basket < Table::BASKET_MAX; ++basket) table.baskets[basket] = LoadBasket(id, basket);
    return table;
}

// The upper limit comes from the basket's kind, so DelItem calls this before it sets the kind to
// NONE.
void CountItems(Basket& basket, int change) {
    const int count = basket.item_count + change;
    basket.item_count = std::clamp(count, 0, basket.GetItemMax());
    if (count != basket.item_count) {
        LogError(fmt::format("Error: バスケットのアイテム数が異常です。{} item_count={}", Name(basket.type),
                             count));
    }
}

}  // namespace

void StoreData::Init() {
    level = saved::Int(key::STORE_LEVEL(), 1, 1, LEVEL_MAX);
    tables.clear();
    // With room for LEVEL_MAX tables, the push_back in AddTable never has to move the existing
    // ones.
    tables.reserve(LEVEL_MAX);
    for (int id = 0; id < level; ++id) tables.push_back(LoadTable(id));
    stock_earnings = saved::Int(key::STORE_STOCK_EARNINGS(), 0, 0, Data::COIN_LIMIT);
    next_customer_time = saved::Stamp(key::STORE_NEXT_CUSTOMER_TIME(), Clock::Now());
    store_update_time = saved::StampIf(level < LEVEL_MAX, key::STORE_UPDATE_TIME());
}

void StoreData::AddBasket(int table, int basket_pos, Harvest basket_type) {
    Basket& basket = tables.at(table).baskets.at(basket_pos);
    saved::Set(basket.type, key::STORE_BASKET(table, basket_pos), basket_type);
    // Slots are appended, so the basket must have none yet, as after an empty load or after
    // DelItem has freed it.
    for (int slot = 0; slot < basket.GetItemMax(); ++slot) basket.items.push_back({slot, EMPTY});
}

void StoreData::AddItem(int table, int basket_pos, int item_pos, int item) {
    Basket& basket = tables.at(table).baskets.at(basket_pos);
    saved::Set(basket.items.at(item_pos).value, key::STORE_BASKET_ITEM(table, basket_pos, item_pos), item);
    CountItems(basket, +1);
}

void StoreData::DelItem(int table, int basket_pos, int item_pos) {
    Basket& basket = tables.at(table).baskets.at(basket_pos);
    saved::Set(basket.items.at(item_pos).value, key::STORE_BASKET_ITEM(table, basket_pos, item_pos), EMPTY);
    CountItems(basket, -1);
    if (basket.item_count > 0) return;

    for (const Basket::Item& item : basket.items)
        saved::Write(key::STORE_BASKET_ITEM(table, basket_pos, item.id), EMPTY);
    saved::Set(basket.type, key::STORE_BASKET(table, basket_pos), Harvest::NONE);
    basket.items.clear();
}

void StoreData::AddTable() {
    if (level >= LEVEL_MAX) return;
    // The old level serves as the new table's id: at level 2, tables 0 and 1 exist and table 2 is
    // added.
    tables.push_back(LoadTable(level));
    saved::Set(level, key::STORE_LEVEL(), level + 1);
}

void StoreData::AddStockEarnings(int coin) {
    // Init refuses a sum above COIN_LIMIT and would read it as 0, hence the cap before saving.
    saved::Set(stock_earnings, key::STORE_STOCK_EARNINGS(),
               std::min(stock_earnings + coin, Data::COIN_LIMIT));
}

void StoreData::ClearStockEarnings() { saved::Set(stock_earnings, key::STORE_STOCK_EARNINGS(), 0); }
void StoreData::UpdateStore(Ticks time) { saved::Set(store_update_time, key::STORE_UPDATE_TIME(), time); }
void StoreData::SetNextCustomerTime(Ticks time) {
    saved::Set(next_customer_time, key::STORE_NEXT_CUSTOMER_TIME(), time);
}

}  // namespace bm
