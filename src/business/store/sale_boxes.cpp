/*
 * Offers a video in return for selling the whole stock, with one box for the interior and another
 * for outside. Accepting inside sells at once through DoSpotSale(); accepting outside goes through
 * SetSaleAdComplete(), which opens the interior first.
 */
#include "business/store_manager.h"
#include "engine/scene/object.h"
#include "presentation/common/present.h"
#include "presentation/common/ticket_prompt.h"

namespace bm {
namespace {

constexpr Vec3 PRESENT_POS_INNER{-1.74f, -0.47f, -30};
constexpr Vec3 PRESENT_POS_EXTERIOR{-0.275f, 0.184f, -30};
constexpr int ITEMS_PER_TABLE = 48;
constexpr char LOG_STEM[] = "Store : PlayVideoSales";

}  // namespace

/// A sell-out is worth a video once the tables are a fifth full.
void StoreManager::SetSalesVideo() {
    // The division drops the fraction: one table needs 48 / 5 = 9 items, three need 144 / 5 = 28.
    if (CountItems() < store_data->level * ITEMS_PER_TABLE / 5) return;
    const auto make_box = [this](Callback ok, Callback cancel) -> Ref<Object> {
        return Common::CreatePresentStoreBox(*store_exterior, PRESENT_POS_INNER, Common::INTERIOR_BOX_ORDER,
                                             ok, cancel);
    };
    present_video.Offer(VideoOffer::SALE_INSIDE, LOG_STEM, make_box, [this] { DoSpotSale(); });
}

void StoreManager::SetSalesVideoExterior() {
    const auto make_box = [this](Callback ok, Callback cancel) -> Ref<Object> {
        // No box is made while a ticket prompt is up, or once run_custmer_buy has left
        // NO_RUSH_YET.
        if (Common::TicketPrompt::instance || run_custmer_buy != NO_RUSH_YET) return nullptr;
        return Common::CreatePresentStoreBox(*store_exterior, PRESENT_POS_EXTERIOR,
                                             Common::INTERIOR_BOX_ORDER, ok, cancel);
    };
    present_video_exterior.Offer(VideoOffer::SALE_OUTSIDE, LOG_STEM, make_box,
                                 [this] { SetSaleAdComplete(); });
}

void StoreManager::RemoveSaleBoxes() {
    present_video.Clear();
    RemoveBox();
}

}  // namespace bm
