#pragma once

#include "core/kinds/farm_animal.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"
#include "engine/callback.h"
#include "engine/math.h"

namespace bm {
class Object;
}

// Short-lived feedback on the farm. A point is local where a parent is given, and in world units otherwise.
namespace bm::Common {

/// Feed drops in front of an animal; `call` runs when it has landed. Its orders are over a plot's base, which
/// the caller adds.
Object& OccurGrass(Object& parent, Vec2 pos, Callback call);

/// The product rises from `pos` and flies to `target`. A horse or a show animal is paid in coins instead.
void OccurGetHarvest(FarmAnimalType type, Vec2 pos, Vec2 target, int order_in_layer);
void OccurGetHarvest(FishType type, Vec2 pos, Vec2 target, int order_in_layer);

/// A heart over a visitor, worth experience. `finish_call` runs when it is collected.
void OccurHeart(WildAnimalType type, Object& animal, int order_in_layer, Callback finish_call);

/// The balloon of a hungry animal. The caller destroys it.
Object& OccurGiveGrassBalloon(Object& parent, Vec2 pos, int order_in_layer, bool flipX);
/// Says that the shop is full, then runs `finish_call` and removes itself.
void OccurStoreMaxBalloon(Object& parent, int order_in_layer, Callback finish_call);

// A pick-up lies on the map for 30 seconds. `call_back` runs only if it is collected: by a press, a slide, or
// by raising the `ClickDown` of its `TouchEvent`. The caller may destroy it at any time.
Object& OccurMapCoin(int coin, Vec2 pos, int order_in_layer, Callback call_back);
Object& OccurMapExp(int exp, Vec2 pos, int order_in_layer, Callback call_back);

}  // namespace bm::Common
