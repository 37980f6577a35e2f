/*
 * Creates bags of coins or experience and turns a tap on one into a payout. The four Occur
 * functions differ in prefab and type and share OccurBag, which ties the release of a touch to
 * TouchBag. TouchBag hands the bag's type and value to PayOut, which needs no bag itself and
 * starts the effect, its sounds and the callback for its end.
 */
#include "presentation/common/bag.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm::Common {
namespace {

Bag& OccurBag(std::string_view asset, Bag::eType type, int value, Vec3 pos, Callback after_event,
              Object& parent) {
    Object& object = Instantiate(asset, parent);
    object.SetWorldPosition(pos);
    object.SetWorldDepth(pos.z);
    // The emblem is chosen once, from the farm type at creation; an experience bag keeps what its
    // prefab has.
    if (type == Bag::eType::COIN)
        object.Get<SpriteRenderer>("contents/emblem").sprite =
            SpriteManager::GetPromptCoinType(Data::farm_type);

    Bag& bag = object.Add<Bag>();
    bag.type = type;
    bag.value = value;
    bag.call = std::move(after_event);
    bag.touch = object.Get<TouchEvent>();
    bag.touch->ClickUp.Add(bag, [&bag] { TouchBag(bag); });
    return bag;
}

}  // namespace

void Bag::SetOrderInLayer(int order_in_layer) { Utils::SetOrderInLayer(object(), order_in_layer); }

Bag& OccurCoinBag(int coin, Vec3 pos, Callback after_event, Object& parent) {
    return OccurBag("Prefab/pay_bag_large", Bag::eType::COIN, coin, pos, after_event, parent);
}

Bag& OccurCoinBagMini(int coin, Vec3 pos, Callback after_event, Object& parent) {
    return OccurBag("Prefab/pay_bag", Bag::eType::COIN, coin, pos, after_event, parent);
}

Bag& OccurExpBag(int exp, Vec3 pos, Callback after_event, Object& parent) {
    return OccurBag("Prefab/exp_bag_large", Bag::eType::EXP, exp, pos, after_event, parent);
}

Bag& OccurExpBagMini(int exp, Vec3 pos, Callback after_event, Object& parent) {
    return OccurBag("Prefab/exp_bag", Bag::eType::EXP, exp, pos, after_event, parent);
}

void TouchBag(Bag& bag, Callback call) {
    // A second call on the same bag ends here: it pays nothing, and the callback passed with it is
    // dropped.
    if (std::exchange(bag.collected, true)) return;
    bag.object().Get<Animation>().Play("pay_bag_get");
    PayOut(bag.type, bag.value, bag.object(), std::move(call));
    bag.touch->SetEnabled(false);
    bag.call();
}

void PayOut(Bag::eType type, int value, Effect::Origin from, Callback arrived) {
    // The number is fixed, so a value of 5 and one of 500 both ask for ten particles.
    constexpr int PARTICLES = 10;
    const bool coins = type == Bag::eType::COIN;
    Manager::sound->PlaySe(coins ? Sound::eSe::COINS : Sound::eSe::EXP);
    Effect& effect = coins ? Effect::Coin(value, PARTICLES, from) : Effect::Exp(value, PARTICLES, from);
    // Captures nothing of the bag, which may be gone by the time the effect finishes.
    effect.AddFinishCallback([coins, arrived] {
        arrived();
        Manager::sound->PlaySe(coins ? Sound::eSe::COINS_ARRIVAL : Sound::eSe::EXP_ARRIVAL);
    });
}

}  // namespace bm::Common
