/*
 * Opens and closes the store's interior. Open() removes the box outside, rebuilds table_area from
 * store_data, and adds the next table's lock or building site; Close() withdraws the video offer
 * before the interior goes.
 */
#include <fmt/format.h>

#include "business/roadside.h"
#include "business/store_manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/sprite_manager.h"

namespace bm {

void StoreManager::Open() {
    // SetSaleAdComplete() calls this too, and the interior may be open by then.
    if (store_inner) return;
    RemoveBox();
    store_inner = Roadside::OpenInterior("Prefab/store_inner", *store_exterior, [this] { Close(); });
    store_inner->Get<SpriteRenderer>("room").sprite = SpriteManager::At("store_room_sprite", Data::farm_type);

    for (int id = 0; id < StoreData::LEVEL_MAX; ++id) {
        table_area[id] = TableArea(store_inner->Child(fmt::format("table_{}", id + 1)));
        if (id < store_data->level) {
            table_area[id].ShowOpen(store_data->tables[id]);
        } else {
            table_area[id].ShowClosed();
        }
    }
    if (store_data->level < StoreData::LEVEL_MAX) ShowNextTable();
    if (!sale_play) SetSalesVideo();
}

void StoreManager::Close() {
    if (!store_inner) return;
    present_video.Clear();
    Roadside::CloseInterior(*store_inner, expansion);
}

}  // namespace bm
