#pragma once

#include <array>

#include "core/data/store_data.h"
#include "engine/callback.h"

namespace bm {

class Object;
class SpriteRenderer;
struct Sprite;

/// The picture of the product in a filled slot.
const Sprite* ProductSprite(const StoreData::Table::Basket& basket, int slot);

/// Shows one of the shop's tables and its baskets, while the interior is open.
class TableArea {
public:
    using Basket = StoreData::Table::Basket;

    TableArea() = default;
    explicit TableArea(Object& root);

    Object& root() const { return *root_; }
    int GetOrderInLayer() const;

    // How the table is found at the opening.
    void ShowOpen(const StoreData::Table& table);
    void ShowClosed();

    // Each follows a change of the record.
    void ShowAdded(const Basket& basket, int slot);
    /// Returns the emptied slot.
    SpriteRenderer& ShowSold(const StoreData::Table& table, const Basket& basket, int slot);

    /// From the level that opens table `id`, a tap runs `call`.
    void SetLockIcon(int id, Callback call);
    void RemoveIcon();

private:
    void ShowBasket(const Basket& basket, bool immediate);
    SpriteRenderer& SetItemSprite(const Basket& basket, int slot);
    void SetMax(const Basket& basket);
    void MarkIfSoldOut(const StoreData::Table& table);
    void SetSoldoutIcon();

    Ref<Object> root_;
    Ref<Object> work_icon_;
    std::array<Ref<Object>, StoreData::Table::BASKET_MAX> baskets_;
};

}  // namespace bm
