/*
 * Puts up the store's building and starts the store. The order in Init() matters: SetStore() needs
 * the level from store_data, and InitExpansion() takes the builder's positions from the building
 * that SetStore() has made.
 */
#include <fmt/format.h>

#include "business/roadside.h"
#include "business/store_manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"

namespace bm {

void StoreManager::Init() {
    store_data = &Data::Current().store_data;
    SetStore(store_data->level, true);
    InitExpansion();
    ResumeSales();
}

void StoreManager::SetStore(int level, bool immediate) {
    Destroy(store_exterior);
    store_exterior = Roadside::PutUp(fmt::format("store_{}", level), object(), immediate, [this] { Open(); });
}

Vec2 StoreManager::GetStorePos() const { return store_exterior->WorldPosition() + Vec2{0, 0.3f}; }

void StoreManager::StoreMax() { Utils::Play(store_exterior->Get<Animation>(), "store_max"); }

}  // namespace bm
