#pragma once

#include <array>
#include <optional>

#include "business/store/table_area.h"
#include "core/data/data.h"
#include "engine/scene/component.h"
#include "presentation/common/expansion.h"
#include "presentation/common/video_offer.h"

namespace bm {

namespace Common {
class Bag;
}

/// The farm shop. Harvests wait in the baskets on its tables until a shopper buys them; visits that fell due
/// while the game was closed are sold into the till.
class StoreManager final : public Component {
public:
    /// An item that has just been taken off its table.
    struct BuyItem {
        const Sprite* item_sprite = nullptr;
        Ref<SpriteRenderer> item;  ///< The slot where it lay, while the interior is open.
        int coin = 0;
    };

    /// NONE for the animals that race or perform.
    static const KindArray<FarmAnimalType, Harvest> tFARM_TO_HARVEST;

    StoreData* store_data = nullptr;
    Ref<Object> store_exterior;
    Ref<Object> store_inner;  ///< Empty while the interior is closed.
    bool sale_play = false;   ///< A rush or a sell-out is under way.

    void Init();
    void Update(float /*frame_time*/) override { Visit(); }

    // The building

    /// Where the pictures of harvests fly to.
    Vec2 GetStorePos() const;
    /// Shows that the shop is full.
    void StoreMax();

    // Intake. False if no basket has room.

    bool AddHarvest(FarmAnimalType type);
    bool AddHarvest(FishType type);

    // Sales

    /// Takes a random item: any table that has one, then any of its baskets, then any filled slot.
    std::optional<BuyItem> BuyHarvest();
    /// Shows a sale and pays for it: over `buyer`, or at the item's slot while the interior is open.
    void AppearItem(const BuyItem& buy, Object& buyer, Vec2 pos, int order_in_layer);
    /// Puts coins into the till.
    void Stock(int coin);
    /// The last shopper of a rush to leave sets off the sell-out.
    void DeleteStoreCustomer(Object& customer);

    /// Ten shoppers come in quick succession, and then the shop sells out.
    void SetRushCustomer();
    /// Opens the interior and, a moment later, sells out.
    void SetSaleAdComplete();
    /// Sells the whole stock at once.
    void DoSpotSale();

    // The interior

    void Open();
    void Close();

    /// Takes away the video box outside.
    void RemoveBox() { present_video_exterior.Clear(); }

private:
    void SetStore(int level, bool immediate);
    bool AddHarvest(Harvest harvest, int item);
    int CountItems() const;

    void ResumeSales();
    void Visit();
    Ticks VisitInterval() const;
    void CatchUp(std::int64_t visits);
    void SendShopper();
    int GetOrderInLayer();
    int DoSpotSaleReservation() const;
    void PutUpTill(int coin);
    void TouchStockEarnings();

    void InitExpansion();
    void ShowNextTable();
    void LockIconUp();
    void UpdateStore(int table_id);
    void TakeTableIntoUse();

    void SetSalesVideo();
    void SetSalesVideoExterior();
    void RemoveSaleBoxes();

    std::array<TableArea, StoreData::LEVEL_MAX> table_area;  ///< Valid while the interior is open.
    bool product_set = true;  ///< False from a sale that found nothing until the next harvest.
    Ref<Common::Bag> stock_earning;
    int oil_count = 1;  ///< Cycles, so that the parts of shoppers who pass each other do not interleave.

    static constexpr int NO_RUSH_YET = -1;
    int run_custmer_start = 0;          ///< Shoppers of the rush who are still to come...
    int run_custmer_buy = NO_RUSH_YET;  ///< ...and still to leave.

    Expansion expansion;
    VideoOffer present_video;
    VideoOffer present_video_exterior;
};

}  // namespace bm
