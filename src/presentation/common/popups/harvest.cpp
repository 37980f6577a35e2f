/*
 * Shows what an animal or a catch yields, as a picture that rises in a halo. Place and Dress set
 * up the pop-up, AboveSequence plays the rise, and GotoStore adds the flight to the target, which
 * ends by destroying the object. Horses and show animals skip that flight and settle a debt in
 * coins, and the settling destroys the object.
 */
#include <fmt/core.h>

#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "presentation/common/popups.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"

namespace bm::Common {
namespace {

constexpr float RISE = 0.15f;
constexpr float PRODUCT_HOLD = 0.5f;
constexpr float CATCH_HOLD = 1;
constexpr float EXIT_TIME = 0.3f;

/// A picture in a halo, held up over the farmer.
struct Popup {
    Ref<Object> object;
    Ref<SpriteRenderer> picture;
    Ref<Object> halo;
};

Object& Place(std::string_view prefab, Vec2 pos) {
    Object& object = Instantiate(prefab, Manager::instance->object());
    object.SetWorldPosition(pos);
    return object;
}

Popup Dress(Object& object, SpriteRenderer& picture, const Sprite* sprite, int order_in_layer) {
    picture.sprite = sprite;
    picture.order = order_in_layer;
    Object& halo = Instantiate("Prefab/halo", object);
    // With order_in_layer 100 the picture is drawn at 100 and the halo is given 98, which keeps it
    // behind.
    Utils::SetOrderInLayer(halo, order_in_layer - 2);
    return {object, picture, halo};
}

/// The halo rises empty, and the picture shows in it at the top.
Sequence AboveSequence(const Popup& popup, float hold) {
    popup.picture->color.a = 0;
    // The rise takes 0.5 seconds and the fade-in another 0.5. With a hold of 0.5 and an exit of
    // 0.3, a product is gone after 1.8 seconds; a catch holds for 1 and takes 2.3.
    return Sequence(popup.object)
        .Append(Move(popup.object, popup.object->WorldPosition() + Vec2{0, RISE}, 0.5f))
        .Call([] { Manager::sound->PlaySe(Sound::eSe::HARVEST); })
        .Join(Fade(popup.picture, 1, 0.5f))
        .Interval(hold)
        .Call([popup] { Destroy(popup.halo); });
}

void GotoStore(Sequence sequence, const Popup& popup, Vec2 store) {
    sequence.Append(Move(popup.object, store, EXIT_TIME))
        .Join(Fade(popup.picture, 0, EXIT_TIME))
        .Call([popup] { Destroy(popup.object); });
}

/// Turns the pop-up into coins.
Debt OwePrize(FarmAnimalType type, Object& popup) {
    return Debt(popup, [type, &popup] {
        // The position is read when the debt is settled, so the coins start from where the pop-up
        // is by then. It must be read before the object is destroyed.
        Effect::PayCoins(Price::HarvestPrice(type), 3, popup.WorldPosition());
        Destroy(popup);
    });
}

bool IsShowAnimal(FarmAnimalPrefix species) {
    using enum FarmAnimalPrefix;
    return species == DOLPHIN || species == SEA_LION || species == WALRUS || species == KILLER_WHALE;
}

}  // namespace

void OccurGetHarvest(FarmAnimalType type, Vec2 pos, Vec2 target, int order_in_layer) {
    Object& object = Place("Prefab/get_harvest", pos);
    const Popup popup =
        Dress(object, object.Get<SpriteRenderer>(), SpriteManager::GetHarvest(type), order_in_layer);
    const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(type);
    if (species == FarmAnimalPrefix::HORSE) {
        AboveSequence(popup, PRODUCT_HOLD)
            .Append(Fade(popup.picture, 0, EXIT_TIME))
            .Call([prize = OwePrize(type, object)] { prize.Settle(); });
    } else if (IsShowAnimal(species)) {
        Effect::Confetti(type, pos, Manager::instance->object());
        // There is no rise here: the sequence holds nothing but the payment, so the coins start at
        // `pos`.
        Sequence(object).Call([prize = OwePrize(type, object)] { prize.Settle(); });
    } else {
        GotoStore(AboveSequence(popup, PRODUCT_HOLD), popup, target);
    }
}

void OccurGetHarvest(FishType type, Vec2 pos, Vec2 target, int order_in_layer) {
    Object& object = Place("Prefab/get_fish", pos);
    auto& animator = object.Get<Animator>();
    // The controller goes in before Play, because the clip name is built from the same fish and
    // has to be found in it.
    animator.SetController(fmt::format("Animation/fish/{}", LowerName(type)));
    Utils::Play(animator, fmt::format("{}_stay_2_down", LowerName(type)));
    const Popup popup =
        Dress(object, object.Get<SpriteRenderer>("sprite"), SpriteManager::GetHarvest(type), order_in_layer);
    GotoStore(AboveSequence(popup, CATCH_HOLD), popup, target);
}

}  // namespace bm::Common
