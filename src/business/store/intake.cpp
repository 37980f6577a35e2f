/*
 * Sorts what the farm yields into the store's baskets. Each public AddHarvest() turns its animal
 * or fish into a kind of harvest and an item number; the private one finds a basket and slot,
 * records the item in store_data and, if the interior is open, shows it. The result tells the
 * caller whether the item found a place.
 */
#include <algorithm>

#include "business/store_manager.h"
#include "core/utils.h"

namespace bm {
namespace {

using Table = StoreData::Table;
using Basket = Table::Basket;

constexpr KindArray<FarmAnimalType, Harvest> SortProducts() {
    KindArray<FarmAnimalType, Harvest> baskets{};
    // Animals that no line below names keep NONE, and AddHarvest() turns them away.
    baskets.fill(Harvest::NONE);
    const auto put = [&](Harvest basket, std::initializer_list<FarmAnimalType> animals) {
        for (const FarmAnimalType animal : animals) baskets[animal] = basket;
    };
    using enum FarmAnimalType;
    put(Harvest::MILK, {COW_1, COW_3, COW_7, GOAT_1, GOAT_2, GOAT_3, GOAT_4, GOAT_5, WATER_BUFFALO_1,
                        WATER_BUFFALO_2, HONEY_3, HONEY_4});
    put(Harvest::FUR, {SHEEP_1, SHEEP_2, SHEEP_3, SHEEP_4, SHEEP_5, SHEEP_6, SHEEP_7, SHEEP_8});
    put(Harvest::FUR, {ALPACA_1, ALPACA_2, ALPACA_3, ALPACA_4, ALPACA_5, ALPACA_6, ALPACA_7, ALPACA_8});
    put(Harvest::FUR, {BLUE_WHALE_1, SPERM_WHALE_1, SEA_OTTER_1, CROCODILE_1, TURTLE_1});
    put(Harvest::MEAT, {COW_2, COW_4, COW_5, COW_6, COW_8, CHICKEN_2, CHICKEN_4, CHICKEN_6, CHICKEN_7});
    put(Harvest::MEAT, {PIG_1, PIG_2, PIG_3, PIG_4, PIG_5, PIG_6, PIG_7, PIG_8});
    put(Harvest::MEAT, {TURKEY_1, SHARK_1, GIANT_SQUID_1, GOAT_6, GOAT_7, GOAT_8});
    put(Harvest::EGG, {CHICKEN_1, CHICKEN_3, CHICKEN_5, CHICKEN_8});
    put(Harvest::HONEY, {HONEY_1, HONEY_2, HONEY_5, HONEY_6});
    put(Harvest::FRUIT, {FRUIT_1, FRUIT_2, FRUIT_3});
    return baskets;
}

/// A basket of that kind with room, or else the first empty one.
const Basket* GetBasket(const Table& table, Harvest harvest) {
    // A matching basket wins even when an empty one comes before it: with an empty basket first
    // and a milk basket with room second, milk goes into the second. The result is null if neither
    // sort is found.
    const Basket* empty = nullptr;
    for (const Basket& basket : table.baskets) {
        if (basket.type == harvest && basket.item_count < basket.GetItemMax()) return &basket;
        if (basket.type == Harvest::NONE && !empty) empty = &basket;
    }
    return empty;
}

}  // namespace

constinit const KindArray<FarmAnimalType, Harvest> StoreManager::tFARM_TO_HARVEST = SortProducts();

bool StoreManager::AddHarvest(FarmAnimalType type) {
    const Harvest harvest = tFARM_TO_HARVEST[type];
    // NONE is also the type of an empty basket, so it must not be passed on as if it were a
    // product.
    return harvest != Harvest::NONE && AddHarvest(harvest, Index(type));
}

bool StoreManager::AddHarvest(FishType type) { return AddHarvest(Harvest::FISH, Index(type)); }

bool StoreManager::AddHarvest(Harvest harvest, int item) {
    // Tables are tried in order, so an empty basket on the first is used before a matching one on
    // the second.
    for (const Table& table : store_data->tables) {
        const Basket* basket = GetBasket(table, harvest);
        if (!basket) continue;

        if (basket->type == Harvest::NONE) store_data->AddBasket(table.id, basket->id, harvest);
        // The result is used unchecked: GetBasket() returns only baskets with room, which relies
        // on item_count agreeing with the number of filled slots.
        const int slot = std::ranges::find(basket->items, Basket::Item::EMPTY, &Basket::Item::value)->id;
        store_data->AddItem(table.id, basket->id, slot, item);
        if (store_inner) table_area[table.id].ShowAdded(*basket, slot);
        product_set = true;
        return true;
    }
    Utils::Log("[ADD] No capacity.");
    // Reached when no table can take this kind, even if baskets of other kinds have room.
    if (!store_inner && !present_video_exterior.IsUp()) SetSalesVideoExterior();
    return false;
}

int StoreManager::CountItems() const {
    int count = 0;
    for (const Table& table : store_data->tables) {
        for (const Basket& basket : table.baskets) count += basket.item_count;
    }
    return count;
}

}  // namespace bm
