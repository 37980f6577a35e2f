#include <fmt/format.h>

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {

void StoreManager::Init() {
    store_data = &Manager::instance->data.store_data;
    SetStore(store_data->level, true);
    InitExpansion();
    ResumeSales();
}

void StoreManager::SetStore(int level, bool immediate) {
    Destroy(store_exterior);
    store_exterior =
        Instantiate(fmt::format("Prefab/farm_{}/store_{}", Index(Data::farm_type), level), object());
    store_order_in_layer = store_exterior->Get<Renderer>("contents/building_1").order;

    TouchEvent& touch = store_exterior->Get<TouchEvent>();
    touch.ClickDown.Add(this, [] { Manager::sound->ClickSound(); });
    touch.ClickUp.Add(this, [this] { Open(); });
    if (!immediate) store_exterior->Get<Animation>().Play();
}

Vec2 StoreManager::GetStorePos() const { return store_exterior->WorldPosition() + Vec2{0, 0.3f}; }

void StoreManager::StoreMax() { Utils::Play(store_exterior->Get<Animation>(), "store_max"); }

}  // namespace bm
