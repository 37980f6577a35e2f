/*
 * Places hearts on animals and coins or experience on the map, and pays them out when they are
 * touched. MakeCollectable binds the press and the slide for all of them. A map pick-up also has a
 * timer: running out destroys the pick-up unpaid, and collecting it removes the timer.
 */
#include "core/manager.h"
#include "core/price.h"
#include "core/timer.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/common/popups.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm::Common {
namespace {

constexpr int PICK_UP_LIFE = 30;
constexpr int SHADOW_ORDER = 1;
constexpr int PARTICLES = 3;

/// A press or a slide runs `collect` once, and the object is gone.
void MakeCollectable(Object& object, Callback collect) {
    const auto take = [&object, collect] {
        // The reward comes before Destroy because it may still need the object, as TouchHeart does
        // for its parent and position.
        collect();
        Destroy(object);
    };
    auto& touch = object.Get<TouchEvent>();
    touch.ClickDown.Add(object, take);
    touch.ClickMove.Add(object, take);
}

void TouchHeart(WildAnimalType type, Object& heart) {
    Object& animal = *heart.parent();
    Manager::sound->PlaySe(Sound::eSe::HEART);
    // The effect hangs on the animal, since the heart itself is destroyed right after it is
    // collected.
    Effect::Run("Prefab/effect_heart_mini", animal.WorldTransform().Apply(Vec2{0, 0.2f}), animal);

    int exp = Price::ExpWildAnimalHeart(type);
    // The call in the condition also does the counting, so it must run once for each heart. When
    // it returns true the reward doubles, from 5 to 10 for example.
    if (Data& data = Data::Current(); data.AddLevelCondCount(type)) {
        Manager::sound->PlaySe(Sound::eSe::LEVELUP_SMALL);
        Effect::LevelupSmall(data.Character(type).level, heart.WorldTransform().Apply(Vec2{0, 0.1f}), animal);
        exp *= 2;
    }
    Effect::PayExp(exp, PARTICLES, heart.WorldPosition());
}

Object& occurMapCoinExp(PickUpType look, Vec2 pos, int order_in_layer, Callback collect) {
    Object& pick_up = Instantiate("Prefab/map_coin_exp", Manager::instance->object());
    pick_up.SetWorldPosition(pos);
    Utils::SetOrderInLayer(pick_up, order_in_layer);
    pick_up.Get<SpriteRenderer>("sprite").sprite = SpriteManager::GetMapCoinExp(look);
    // Set after the order of the whole pick-up, so that the shadow stays at 1 however high the
    // sprite is drawn.
    pick_up.Get<SpriteRenderer>("shadow").order = SHADOW_ORDER;

    // The timer holds a Ref because the caller may destroy the pick-up before its 30 seconds are
    // over.
    const Timer::Handle life =
        Timer::Create(Clock::Now(), PICK_UP_LIFE, [expired = Ref(pick_up)] { Destroy(expired); });
    MakeCollectable(pick_up, [collect, life] {
        collect();
        Timer::Remove(life);
    });

    // It cannot be touched while it pops in, or the stroke that cut the grass would take it unseen.
    pick_up.scale = {0, 0};
    pick_up.Get<Collider>().enabled = false;
    // It overshoots to 1.2 and settles at 1, each in 0.2 seconds, so it can be touched 0.4 seconds
    // after it appears.
    Sequence(pick_up).Append(Scale(pick_up, 1.2f, 0.2f)).Append(Scale(pick_up, 1.0f, 0.2f)).Call([&pick_up] {
        pick_up.Get<Collider>().enabled = true;
    });
    return pick_up;
}

}  // namespace

void OccurHeart(WildAnimalType type, Object& animal, int order_in_layer, Callback finish_call) {
    Object& heart = Instantiate("Prefab/heart", animal);
    heart.Get<SpriteRenderer>("sprite").order = order_in_layer;
    Utils::Play(heart.Get<Animator>(), "heart_appear");
    MakeCollectable(heart, [type, &heart, finish_call] {
        TouchHeart(type, heart);
        finish_call();
    });
}

Object& OccurMapCoin(int coin, Vec2 pos, int order_in_layer, Callback call_back) {
    const PickUpType look = Data::farm_type == FarmType::RESORT ? PickUpType::COIN_RESORT : PickUpType::COIN;
    return occurMapCoinExp(look, pos, order_in_layer, [=] {
        Effect::PayCoins(coin, PARTICLES, pos);
        call_back();
    });
}

Object& OccurMapExp(int exp, Vec2 pos, int order_in_layer, Callback call_back) {
    return occurMapCoinExp(PickUpType::EXP, pos, order_in_layer, [=] {
        Effect::PayExp(exp, PARTICLES, pos);
        call_back();
    });
}

}  // namespace bm::Common
