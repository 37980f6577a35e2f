#pragma once

#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "presentation/effect.h"

namespace bm {

class TouchEvent;

namespace Common {

/// Coins or experience that wait for a tap. A bag pays once and then removes itself; to take one away unpaid,
/// `Destroy` it.
class Bag final : public Component {
public:
    enum class eType { COIN, EXP };

    eType type = eType::COIN;
    Ref<TouchEvent> touch;
    int value = 0;
    /// Runs at the moment of collection. The owner forgets the bag here: what is added later is not paid.
    Callback call;
    bool collected = false;

    void AddValue(int more) { value += more; }
    void SetOrderInLayer(int order_in_layer);
};

// `pos` is in world units, depth included. A bag stands on it.
Bag& OccurCoinBag(int coin, Vec3 pos, Callback after_event, Object& parent);
Bag& OccurCoinBagMini(int coin, Vec3 pos, Callback after_event, Object& parent);
Bag& OccurExpBag(int exp, Vec3 pos, Callback after_event, Object& parent);
Bag& OccurExpBagMini(int exp, Vec3 pos, Callback after_event, Object& parent);

/// Collects the bag, as a tap does. `call` runs when its contents have reached the counter.
void TouchBag(Bag& bag, Callback call = {});

/// Sends coins or experience to their counter, with the sounds of leaving and arriving.
void PayOut(Bag::eType type, int value, Effect::Origin from, Callback arrived = {});

}  // namespace Common
}  // namespace bm
