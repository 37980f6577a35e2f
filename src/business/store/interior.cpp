#include <fmt/format.h>

#include "business/store_manager.h"
#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm {

void StoreManager::Open() {
    if (store_inner) return;
    RemoveBox();
    store_inner = Instantiate("Prefab/store_inner", *store_exterior);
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

    TouchEvent& bg = store_inner->Get<TouchEvent>("bg");
    bg.ClickDown.Add(this, [] { Manager::sound->CancelSound(); });
    bg.ClickUp.Add(this, [this] { Close(); });

    if (!sale_play) SetSalesVideo();
    Manager::sound->SetVolumeBgm(0.5f);
}

void StoreManager::Close() {
    if (!store_inner) return;
    present_video.Clear();
    expansion.WithdrawVideo();
    Destroy(store_inner);
    if (expansion.IsUnderWay()) ShowBarOutside();
    Manager::sound->SetVolumeBgm(1);
}

}  // namespace bm
