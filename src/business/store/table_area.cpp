/*
 * Keeps the picture of one shop table in step with its record: basket views, their item slots, a
 * marker for a full basket and one icon. The record is changed first and then passed in, so counts
 * are read as they stand after the change. Slot updates go through SetItemSprite, which needs the
 * basket's view to exist already.
 */
#include "business/store/table_area.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/expansion.h"
#include "presentation/sprite_manager.h"

namespace bm {
namespace {

constexpr std::string_view ANIM_NAME = "store_basket_show";
constexpr float BASKET_PITCH = 0.3f;
constexpr Color CLOSED_TINT{0.5f, 0.5f, 0.5f, 1};

}  // namespace

const Sprite* ProductSprite(const StoreData::Table::Basket& basket, int slot) {
    // The stored number stands for a fish or a farm animal depending on the basket's type, so it
    // means nothing without that type.
    const int kind = basket.items.at(slot).value;
    return basket.type == Harvest::FISH ? SpriteManager::GetHarvest(static_cast<FishType>(kind))
                                        : SpriteManager::GetHarvest(static_cast<FarmAnimalType>(kind));
}

TableArea::TableArea(Object& root) : root_(root) {
    root.Get<SpriteRenderer>().sprite = SpriteManager::At("store_table_sprite", Data::farm_type);
}

int TableArea::GetOrderInLayer() const { return root_->Get<Renderer>().order; }

void TableArea::ShowOpen(const StoreData::Table& table) {
    for (const Basket& basket : table.baskets) {
        if (basket.type != Harvest::NONE) ShowBasket(basket, true);
    }
    MarkIfSoldOut(table);
}

void TableArea::ShowClosed() { root_->Get<Renderer>().color = CLOSED_TINT; }

void TableArea::ShowAdded(const Basket& basket, int slot) {
    // The count already includes the new item. At 2 or more the basket is on show and one slot
    // changes; at 1 its view must be made, and a sold-out icon may have to go.
    if (basket.item_count > 1) {
        SetItemSprite(basket, slot);
        return;
    }
    ShowBasket(basket, false);
    RemoveIcon();
}

SpriteRenderer& TableArea::ShowSold(const StoreData::Table& table, const Basket& basket, int slot) {
    if (basket.item_count == 0) {
        Utils::Play(baskets_.at(basket.id)->Get<Animation>(), ANIM_NAME, -1, 1);
        MarkIfSoldOut(table);
    }
    // The emptied slot's renderer is switched off but keeps its old sprite, because SetItemSprite
    // assigns one only to a filled slot.
    return SetItemSprite(basket, slot);
}

void TableArea::ShowBasket(const Basket& basket, bool immediate) {
    Ref<Object>& view = baskets_.at(basket.id);
    Destroy(view);
    // Stored before the slots are filled, since SetItemSprite looks the view up in baskets_.
    view = Instantiate(fmt::format("Prefab/store_basket_{}", Index(basket.type) + 1), *root_);
    view->position.x += BASKET_PITCH * static_cast<float>(basket.id);
    for (const Basket::Item& item : basket.items) SetItemSprite(basket, item.id);
    Utils::Play(view->Get<Animation>(), ANIM_NAME, 1, immediate ? 1 : 0);
}

SpriteRenderer& TableArea::SetItemSprite(const Basket& basket, int slot) {
    SetMax(basket);
    auto& item = baskets_.at(basket.id)->Get<SpriteRenderer>(fmt::format("item_{}", slot + 1));
    item.enabled = basket.type != Harvest::NONE && basket.items.at(slot).value != Basket::Item::EMPTY;
    if (item.enabled) item.sprite = ProductSprite(basket, slot);
    return item;
}

void TableArea::SetMax(const Basket& basket) {
    const bool full = basket.type != Harvest::NONE && basket.item_count == basket.GetItemMax();
    baskets_.at(basket.id)->Get<Renderer>("max").enabled = full;
}

void TableArea::MarkIfSoldOut(const StoreData::Table& table) {
    // A nonzero count reads as true, so one item in any basket keeps the icon away.
    if (std::ranges::none_of(table.baskets, &Basket::item_count)) SetSoldoutIcon();
}

void TableArea::SetSoldoutIcon() {
    // The lock and the sold-out sign share one handle, so the old icon goes before the handle is
    // overwritten.
    RemoveIcon();
    work_icon_ = Instantiate("Prefab/soldout_icon", *root_);
}

void TableArea::SetLockIcon(int id, Callback call) {
    RemoveIcon();
    work_icon_ = Expansion::CreateLock(*root_, Price::OpenTableLevel(id), call);
    work_icon_->position.y -= 0.02f;
}

void TableArea::RemoveIcon() { Destroy(work_icon_); }

}  // namespace bm
