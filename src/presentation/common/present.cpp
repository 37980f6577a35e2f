/*
 * Creates the boxes and eggs that offer a video. The boxes share CreateBox, which runs a given
 * callback on a tap and then removes the box; they differ in the prompt that callback opens, in
 * the squash and in the drop. An egg goes through BreakEgg, which settles the reward, lets the
 * shell crack and opens the coin or experience prompt. A completed video pays that reward out at
 * the egg's place and loads another video.
 */
#include "presentation/common/present.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/sequence.h"
#include "engine/scene/camera.h"
#include "farm/facility.h"
#include "presentation/common/bag.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/map.h"

namespace bm::Common {
namespace {

Object& Root() { return Manager::instance->object(); }

Object& CreateBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback open) {
    Object& box = Instantiate("Prefab/present_video", parent);
    box.position = pos;
    TouchEvent& touch = box.Get<TouchEvent>();
    touch.ClickDown.Add(box, [] { Manager::sound->PlaySe(Sound::eSe::HARVEST); });
    // The box is held by a Ref because open() runs the caller's code first, and that may already
    // have destroyed it.
    touch.ClickUp.Add(box, [open, self = Ref(&box)] {
        open();
        Destroy(self);
    });
    Utils::SetOrderInLayer(box, base_order_in_layer);
    return box;
}

Object& SquashOnPress(Object& box) {
    // This listener comes on top of the sound that CreateBox added; neither replaces the other.
    box.Get<TouchEvent>().ClickDown.Add(box, [&box] { box.Get<Animation>().Play(); });
    return box;
}

/// Lets a box come down from the top of the screen to where it is.
Object& AppearPresent(Object& box) {
    constexpr float HOVER = 0.1f;
    // The resting height has to be kept before the next line overwrites it.
    const float rest_y = box.position.y;
    // The box's position is local, so the top of the view is brought into the parent's space. With
    // an unscaled parent at height 2 and a view that ends at 5, the box starts at 3.
    box.position.y = box.parent()->WorldTransform().Unapply(MainCamera().View().max).y;
    // One second brings the box to 0.1 above its place and another lowers it the rest, so it lies
    // still after 2 seconds.
    Sequence(box)
        .Call([] { Manager::sound->PlaySe(Sound::eSe::FALL); })
        .Append(MoveLocalY(box, rest_y + HOVER, 1.0f))
        .Call([] { Manager::sound->PlaySe(Sound::eSe::PRESENT); })
        .Append(MoveLocalY(box, rest_y, 1.0f));
    return box;
}

void PlayVideoCompleted(Bag::eType type, int reward, Vec2 nest) {
    PayOut(type, reward, nest);
    Manager::instance->LoadVideo();
}

void OfferEggReward(Bag::eType type, int reward, Vec2 nest) {
    const Callback watch = [=] {
        // Type, reward and place are copied into the callback, so the payment needs no egg, which
        // is gone long before a video ends.
        Manager::instance->PlayVideo([=] { PlayVideoCompleted(type, reward, nest); }, {});
    };
    if (type == Bag::eType::COIN) {
        Prompt::CreateVideoCoinPrompt(reward, Root(), {0, 0}, watch, {});
    } else {
        Prompt::CreateVideoExpPrompt(reward, Root(), {0, 0}, watch, {});
    }
}

int WildPlots() {
    return static_cast<int>(
        std::ranges::count_if(Manager::instance->map->facility_list, [](Ref<Facility> plot) {
            return plot->State() == Facility::eState::NONE || plot->State() == Facility::eState::GRASS;
        }));
}

void BreakEgg(Object& egg, Bag::eType type, Callback touch_egg) {
    constexpr float BREAK_TIME = 0.3f;
    // Fixed at the tap from the plots as they are now, so the amount the prompt shows is the
    // amount paid later.
    const int reward = type == Bag::eType::COIN ? Price::CoinEgg(WildPlots()) : Price::ExpEgg();
    // A second tap during the 0.3 seconds of breaking would otherwise open a second offer.
    egg.Get<TouchEvent>().SetEnabled(false);
    Utils::Play(egg.Get<Animator>(), "egg_break");
    Manager::sound->PlaySe(Sound::eSe::EGG_BREAK);
    // The egg's time on the map may run out meanwhile; the offer stands.
    After(egg.parent(), BREAK_TIME, [=, nest = egg.WorldPosition(), shell = Ref(&egg)] {
        OfferEggReward(type, reward, nest);
        Destroy(shell);
        touch_egg();
    });
}

Object& CreateEgg(Bag::eType type, Object& parent, Vec2 pos, int order_in_layer, Callback touch_egg) {
    Object& egg = Instantiate(type == Bag::eType::COIN ? "Prefab/egg_coin" : "Prefab/egg_exp", parent);
    egg.SetPosition(pos);
    Utils::Play(egg.Get<Animator>(), "egg_open");
    Manager::sound->PlaySe(Sound::eSe::GET);
    egg.Get<TouchEvent>().ClickUp.Add(egg, [&egg, type, touch_egg] { BreakEgg(egg, type, touch_egg); });
    Utils::SetOrderInLayer(egg, order_in_layer);
    return egg;
}

}  // namespace

Object& CreatePresentStoreBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                              Callback cancel) {
    const Callback ask = [=] { Prompt::CreateVideoStorePrompt({0, 0}, ok, cancel); };
    // The calls work from the inside out: the box must be at `pos` before AppearPresent, which
    // takes that height as its resting place.
    return AppearPresent(SquashOnPress(CreateBox(parent, pos, base_order_in_layer, ask)));
}

Object& CreatePresentConstructBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                                  Callback cancel) {
    const Callback ask = [=] { Prompt::CreateVideoConstructPrompt(Root(), {0, 0}, ok, cancel); };
    return CreatePresentConstructBoxEarly(parent, pos, base_order_in_layer, ask);
}

Object& CreatePresentSpeedUpBox(Object& parent, Vec3 pos, int base_order_in_layer, Callback ok,
                                Callback cancel, bool fix) {
    const Callback ask = [=] { Prompt::CreateVideoSpeedUpPrompt({0, 0}, ok, cancel); };
    Object& box = CreateBox(parent, pos, base_order_in_layer, ask);
    // A fixed box skips the fall and stays at `pos`, where CreateBox put it.
    return fix ? box : AppearPresent(box);
}

Object& CreatePresentConstructBoxEarly(Object& parent, Vec3 pos, int base_order_in_layer, Callback call) {
    return AppearPresent(SquashOnPress(CreateBox(parent, pos, base_order_in_layer, call)));
}

Object& CreatePresentCoinEggBox(Object& parent, Vec2 pos, int base_order_in_layer, Callback touch_egg) {
    Utils::Log(fmt::format("CreatePresentCoinEggBox: {}", base_order_in_layer));
    // A coin egg is drawn one order above an experience egg with the same base: base 10 gives 11
    // here and 10 there.
    return CreateEgg(Bag::eType::COIN, parent, pos, base_order_in_layer + 1, touch_egg);
}

Object& CreatePresentExpEggBox(Object& parent, Vec2 pos, int base_order_in_layer, Callback touch_egg) {
    return CreateEgg(Bag::eType::EXP, parent, pos, base_order_in_layer, touch_egg);
}

}  // namespace bm::Common
