#pragma once

#include <vector>

#include "core/kinds/game.h"
#include "core/ticks.h"

namespace bm {

/// The shop of the loaded farm. Every operation saves what it changes.
struct StoreData {
    static constexpr int LEVEL_MAX = 4;

    struct Table {
        static constexpr int BASKET_MAX = 6;

        struct Basket {
            static constexpr KindArray<Harvest, int> tBASKET_ITEM_MAX{{8, 8, 8, 5, 8, 9, 9}};
            static constexpr int SLOT_MAX = 9;

            struct Item {
                static constexpr int EMPTY = -1;

                int id = 0;
                int value = EMPTY;  ///< The number of a `FarmAnimalType`; in a FISH basket, of a `FishType`.
            };

            int id = 0;
            Harvest type = Harvest::NONE;
            int item_count = 0;
            std::vector<Item> items;  ///< Every slot, filled or not; none while the basket has no kind.

            int GetItemMax() const { return GetItemMax(type); }
            static int GetItemMax(Harvest harvest) { return tBASKET_ITEM_MAX[harvest]; }
        };

        int id = 0;
        std::array<Basket, BASKET_MAX> baskets;
    };

    int level = 1;
    Ticks next_customer_time = 0;
    Ticks store_update_time = 0;  ///< When the running build of a table began.
    int stock_earnings = 0;
    std::vector<Table> tables;  ///< `level` of them. References to them outlast `AddTable`.

    void Init();
    void AddBasket(int table, int basket_pos, Harvest basket_type);
    void AddItem(int table, int basket_pos, int item_pos, int item);
    /// Taking the last item frees the basket for any kind.
    void DelItem(int table, int basket_pos, int item_pos);
    void AddTable();
    void UpdateStore(Ticks time);
    void AddStockEarnings(int coin);
    void ClearStockEarnings();
    void SetNextCustomerTime(Ticks time);
};

}  // namespace bm
