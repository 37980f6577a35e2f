#include <fmt/format.h>

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "presentation/common/notices.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "world/main_character.h"

namespace bm {
namespace {

/// Where the builder stands, on either side of the building's door and facing it.
constexpr std::array<Vec2, 2> BUILDER_SPOTS{{{-0.265f, -0.036f}, {0.24f, -0.036f}}};
constexpr int BAR_ORDER = 300;
constexpr int COUNTDOWN_ORDER = 25000;
constexpr Vec2 PROGRESS_POS{0, 0.17f};
constexpr Vec2 COUNTDOWN_POS{0, -0.345f};  ///< From the bar, and clear of the construct icon.

}  // namespace

void StoreManager::InitExpansion() {
    for (const Vec2 spot : BUILDER_SPOTS) {
        const_positions.push_back({.flipX = spot.x < 0,
                                   .position = store_exterior->WorldPosition() + spot,
                                   .land = true,
                                   .order_in_layer = store_order_in_layer});
    }
    expansion.Init({
        .start = [this] { return store_data->store_update_time; },
        .set_start = [this](Ticks start) { store_data->UpdateStore(start); },
        .take_into_use = [this] { TakeTableIntoUse(); },
        .call_builder = [this] { Manager::instance->main->RegistConstructQueue(const_positions); },
        .release_builder = [this] { Manager::instance->main->NotifyConstruct(const_positions); },
        .video = VideoOffer::SHOP_BUILD,
    });
    if (expansion.IsUnderWay()) ShowBarOutside();
}

/// Its lock, or its building site.
void StoreManager::ShowNextTable() {
    TableArea& table = table_area.at(store_data->level);
    if (!expansion.IsUnderWay()) {
        table.SetLockIcon(store_data->level, [this] { LockIconUp(); });
        return;
    }
    table.RemoveIcon();
    expansion.ShowIcon(table.root());
    expansion.ShowBar(table.root(), table.GetOrderInLayer() + BAR_ORDER, PROGRESS_POS)
        .SetTextVisibility(true, COUNTDOWN_POS, Common::TextWhiteTranslucentColor, COUNTDOWN_ORDER);
    expansion.OfferVideo(*store_inner, {-0.3f, table.root().position.y, -30});
}

void StoreManager::ShowBarOutside() {
    expansion.ShowBar(*store_exterior, store_order_in_layer + BAR_ORDER, {0, 0.3f})
        .SetTextVisibility(true, {0, 0.0855f}, Common::TextWhiteTranslucentColor);
}

void StoreManager::LockIconUp() {
    const int id = store_data->level;
    const Vec2 below_table = Vec2(table_area.at(id).root().position) - Vec2{0, 0.4f};
    expansion.AskToBuy(Price::OpenTablePrice(id), *store_inner, below_table, [this, id] {
        Utils::Log(fmt::format("UpdateStore : table={}", id));
        ShowNextTable();
    });
}

void StoreManager::TakeTableIntoUse() {
    store_data->AddTable();
    Close();
    SetStore(store_data->level, false);
    Effect::Run("Prefab/effect_paper", store_exterior->WorldPosition() + Vec2{0, 0.5f}, *store_exterior);
}

}  // namespace bm
