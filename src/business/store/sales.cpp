/*
 * Sells the stock, item by item or all at once. Both ways rest on BuyHarvest(), which takes a
 * random item out of store_data and returns its picture, price and, with the interior open, its
 * place on the table. AppearItem() shows a single purchase and Stock() gathers coins in a till
 * that waits for a tap, while DoSpotSale() empties every basket and pays without the till.
 */
#include <algorithm>
#include <ranges>

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/draw/renderer.h"
#include "presentation/common/bag.h"
#include "presentation/effect.h"
#include "presentation/sound.h"

namespace bm {
namespace {

using Table = StoreData::Table;
using Basket = Table::Basket;

constexpr Vec3 PAY_BAG_POS{0.83f, 1.66f, -10};
constexpr int COINS_PER_ITEM = 3;
constexpr float BUY_ITEM_TIME = 1;
constexpr float SELL_OUT_DELAY = 1;

bool IsFilled(const Basket::Item& item) { return item.value != Basket::Item::EMPTY; }
bool HasItems(const Basket& basket) { return basket.item_count > 0; }
bool HasStock(const Table& table) { return std::ranges::any_of(table.baskets, HasItems); }

/// Any one of the elements that qualify, of which there must be some.
template <class List, class Test>
const auto& PickAmong(const List& list, Test qualifies) {
    auto candidates = list | std::views::filter(qualifies);
    const int count = static_cast<int>(std::ranges::distance(candidates));
    // The reference returned is to an element of `list`, not of the local view, so it stays valid
    // after the return.
    return *std::ranges::next(candidates.begin(), Random::Range(0, count));
}

int ProductPrice(const Basket& basket, int slot) {
    // The stored number means a fish or a farm animal depending on the basket's type, so the two
    // must not be mixed up.
    const int kind = basket.items.at(slot).value;
    return basket.type == Harvest::FISH ? Price::HarvestPrice(static_cast<FishType>(kind))
                                        : Price::HarvestPrice(static_cast<FarmAnimalType>(kind));
}

}  // namespace

std::optional<StoreManager::BuyItem> StoreManager::BuyHarvest() {
    if (std::ranges::none_of(store_data->tables, HasStock)) {
        product_set = false;
        return std::nullopt;
    }
    // Drawn in three steps, so items are not equally likely: with two stocked tables, a lone item
    // on one is as likely as all those on the other together.
    const Table& table = PickAmong(store_data->tables, HasStock);
    const Basket& basket = PickAmong(table.baskets, HasItems);
    const int slot = PickAmong(basket.items, IsFilled).id;

    // Picture and price are read before DelItem() empties the slot.
    BuyItem buy{ProductSprite(basket, slot), nullptr, ProductPrice(basket, slot)};
    store_data->DelItem(table.id, basket.id, slot);
    if (store_inner) buy.item = table_area[table.id].ShowSold(table, basket, slot);
    return buy;
}

void StoreManager::AppearItem(const BuyItem& buy, Object& buyer, Vec2 pos, int order_in_layer) {
    Object& source = buy.item ? buy.item->object() : buyer;
    Object& picture = Instantiate("Prefab/store_buy_item", source);
    picture.SetPosition(pos);
    picture.Get<SpriteRenderer>("sprite").sprite = buy.item_sprite;
    Utils::SetOrderInLayer(picture, buy.item ? buy.item->order : order_in_layer);
    After(picture, BUY_ITEM_TIME, [shown = Ref(picture)] { Destroy(shown); });

    Effect::PayCoins(buy.coin, COINS_PER_ITEM, source);
}

void StoreManager::Stock(int coin) {
    // Neither branch touches store_data, so the sum is recorded below in both cases.
    if (stock_earning) {
        stock_earning->AddValue(coin);
    } else {
        PutUpTill(coin);
    }
    store_data->AddStockEarnings(coin);
}

void StoreManager::PutUpTill(int coin) {
    stock_earning =
        Common::OccurCoinBag(coin, PAY_BAG_POS, Owned(this, [this] { TouchStockEarnings(); }), object());
}

/// The bag lingers for its animation, but has paid: the next sale needs a new one.
void StoreManager::TouchStockEarnings() {
    stock_earning = nullptr;
    store_data->ClearStockEarnings();
}

void StoreManager::SetSaleAdComplete() {
    // Raised before Open(), which would otherwise offer a second sell-out while this one waits.
    sale_play = true;
    Sequence(this).Call([this] { Open(); }).Interval(SELL_OUT_DELAY).Call([this] {
        DoSpotSale();
        Manager::instance->LoadVideo();
    });
}

/// The player may have closed the interior meanwhile; the coins then fly from the building.
void StoreManager::DoSpotSale() {
    RemoveSaleBoxes();
    sale_play = false;
    // Each pass removes one item, and the call that finds none ends the loop and clears
    // product_set.
    for (bool first = true; const auto buy = BuyHarvest(); first = false) {
        const Effect::Origin from = buy->item ? Effect::Origin(buy->item->object()) : GetStorePos();
        Effect& coins = Effect::Coin(buy->coin, COINS_PER_ITEM, from);
        // All the coins set off together, so only the first item's carry the sounds: 30 items make
        // 30 effects but one jingle.
        if (!first) continue;
        Manager::sound->PlaySe(Sound::eSe::COINS);
        coins.AddFinishCallback([] { Manager::sound->PlaySe(Sound::eSe::COINS_ARRIVAL); });
    }
}

}  // namespace bm
