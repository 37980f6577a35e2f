#pragma once

#include "engine/callback.h"
#include "engine/math.h"

namespace bm {

class Object;

// Things on the map that offer a reward video. `pos` is local to the parent.
namespace Common {

/// Puts a box above an open shop, hotel or silo.
inline constexpr int INTERIOR_BOX_ORDER = 22000;

// A box drops from the sky. A tap removes it and opens its prompt, which runs `ok` or `cancel` (may be
// empty). `VideoOffer` decides when a box is there.
Object& CreatePresentStoreBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                              Callback cancel);
Object& CreatePresentConstructBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                                  Callback cancel);
/// With `fix` it is there at once.
Object& CreatePresentSpeedUpBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                                Callback cancel, bool fix);
/// The tutorial's box: a tap runs `call`, with no prompt and no video.
Object& CreatePresentConstructBoxEarly(Object& parent, Vec3 pos, int base_order_in_layer, Callback call);

// A tap breaks an egg. Soon after it is gone, its prompt is open and `touch_egg` runs.
Object& CreatePresentCoinEggBox(Object& parent, Vec2 pos, int base_order_in_layer, Callback touch_egg);
Object& CreatePresentExpEggBox(Object& parent, Vec2 pos, int base_order_in_layer, Callback touch_egg);

}  // namespace Common
}  // namespace bm
