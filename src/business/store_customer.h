#pragma once

#include "core/ticks.h"
#include "engine/math.h"
#include "world/figure/parts_character.h"

namespace bm {

class StoreManager;

/// A shopper, who walks along the road to the shop's counter, buys one item and walks back. It takes no
/// square of the map.
class StoreCustomer final : public PartsCharacter {
public:
    void Run(StoreManager& shop, float target_x, int base_order_in_layer);
    void Update(float frame_time) override;

private:
    float VisitTime(float frame_time);
    void StandAtCounter();
    void Leave(float since);
    void SetFeelsReglet();

    Ref<StoreManager> store_manager;
    Vec2 start_pos{0, 0};
    Vec2 target{0, 0};
    Ticks start_time = 0;
    bool buyed = false;  ///< It has made its one attempt to buy.
    float tutorial_diff_time = 0;
};

}  // namespace bm
