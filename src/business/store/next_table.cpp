/*
 * Sells, builds and opens the store's next table. InitExpansion() ties `expansion` to the start
 * time in store_data, ShowNextTable() shows the lock or the running build, and a tap on the lock
 * goes through LockIconUp() and UpdateStore() back to ShowNextTable(). TakeTableIntoUse() ends the
 * round with a new building.
 */
#include <fmt/format.h>

#include "business/roadside.h"
#include "business/store_manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "presentation/common/notices.h"
#include "presentation/progress.h"

namespace bm {
namespace {

constexpr int COUNTDOWN_ORDER = 25000;
constexpr Vec2 PROGRESS_POS{0, 0.17f};
constexpr Vec2 COUNTDOWN_POS{0, -0.217f};  ///< From the bar.

}  // namespace

void StoreManager::InitExpansion() {
    const Expansion::Site next_table{
        .name = "Store",
        .start = [this] { return store_data->store_update_time; },
        .set_start = [this](Ticks start) { store_data->UpdateStore(start); },
        .take_into_use = [this] { TakeTableIntoUse(); },
        .cancelled = [] { Utils::Log("[CANCEL] table"); },
        .icon_tapped =
            [this] {
                Utils::Log(fmt::format("Fix : table_id={} fix_store_udpate={}", store_data->level,
                                       expansion.IsFinished()));
            },
        .video = VideoOffer::SHOP_BUILD,
    };
    expansion.Init(Roadside::WithBuilder(*store_exterior, next_table));
    Roadside::ShowBarOutside(expansion, *store_exterior);
}

/// Its lock, or its building site.
void StoreManager::ShowNextTable() {
    // The level doubles as the id of the first closed table, so this may run only while one is
    // left.
    TableArea& table = table_area.at(store_data->level);
    if (!expansion.IsUnderWay()) return table.SetLockIcon(store_data->level, [this] { LockIconUp(); });
    table.RemoveIcon();
    expansion.ShowIcon(table.root());
    expansion.ShowBar(table.root(), table.GetOrderInLayer(), PROGRESS_POS)
        .SetTextVisibility(true, COUNTDOWN_POS, Common::TextWhiteTranslucentColor, COUNTDOWN_ORDER);
    // The offer keeps a fixed x but takes its height from the table being built.
    expansion.OfferVideo(*store_inner, {-0.3f, table.root().position.y, -30});
}

void StoreManager::LockIconUp() {
    const int id = store_data->level;
    const Vec2 below_table = Vec2(table_area.at(id).root().position) - Vec2{0, 0.4f};
    expansion.AskToBuy(Price::OpenTablePrice(id), *store_inner, below_table, [this, id] { UpdateStore(id); });
}

void StoreManager::UpdateStore(int table_id) {
    Utils::Log(fmt::format("UpdateStore : table={}", table_id));
    ShowNextTable();
}

void StoreManager::TakeTableIntoUse() {
    store_data->AddTable();
    // The interior hangs from the building that SetStore() destroys, and closing it still needs
    // that building. AddTable() comes before both, so that the new building is chosen by the new
    // level.
    Close();
    SetStore(store_data->level, false);
}

}  // namespace bm
