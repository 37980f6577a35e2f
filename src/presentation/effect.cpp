/*
 * Plays particle effects and pays out the coins or experience that some of them carry. `Run`
 * places a template and starts it; `Launch` builds on that for payments, adding a target to fly to
 * and a debt that `Credit` pays. `Update` then moves the particles and, once the effect has ended,
 * settles the debt or removes the object. It also keeps the drawing order below any screen that
 * opens over the one the effect came from, but leaves flowers alone.
 */
#include "presentation/effect.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/particles.h"
#include "engine/assets/node.h"
#include "engine/draw/renderer.h"
#include "presentation/level_manager.h"
#include "presentation/sound.h"

namespace bm {
namespace {

/// A flying particle drifts freely for this part of its life.
constexpr float DRIFT = 0.4f;
/// After that it covers a part of the way that is left, equal to its age, this many times a second.
constexpr float HOMING_RATE = 60;
constexpr float ARRIVED = 0.05f;

// The arrival sound takes the only finish callback, so calling `AddFinishCallback` on the result
// silences it.
Effect& WithSounds(Effect& effect, Sound::eSe leaving, Sound::eSe arriving) {
    Manager::sound->PlaySe(leaving);
    effect.AddFinishCallback([arriving] { Manager::sound->PlaySe(arriving); });
    return effect;
}

void GrowFlowers(ParticleSystem& row, int count) {
    row.max_particles = std::max(count, 0);
    row.Simulate(0.1f);
}

}  // namespace

// The screen is looked up now, so the source need not outlive the launch.
Effect::Origin::Origin(const Object& source)
    : pos(source.WorldPosition()), screen(Dimmer::ScreenOf(source)) {}

Effect& Effect::Coin(int coin, int count, Origin from) {
    return Launch(Utils::FarmPrefab("effect_coin"), eType::COIN, coin, count, from,
                  CoinManager::CoinTarget());
}

Effect& Effect::Exp(int exp, int count, Origin from) {
    return Launch("Prefab/effect_exp", eType::EXP, exp, count, from, LevelManager::ExpTarget());
}

Effect& Effect::PayCoins(int coin, int count, Origin from) {
    return WithSounds(Coin(coin, count, from), Sound::eSe::COIN, Sound::eSe::COIN_ARRIVAL);
}

Effect& Effect::PayExp(int exp, int count, Origin from) {
    return WithSounds(Exp(exp, count, from), Sound::eSe::EXP, Sound::eSe::EXP_ARRIVAL);
}

// `value` is credited whole, however few particles `count` lets fly.
Effect& Effect::Launch(std::string_view prefab, eType type, int value, int count, Origin from,
                       Object& target) {
    Effect& effect = Run(prefab, from.pos, SceneRoot());
    effect.type = type;
    effect.target = target;
    effect.system->max_particles = count;
    effect.object().Get<CustomText>("text").SetText(fmt::format("+{}", value));
    effect.credit = Debt(effect, [&effect, value] { effect.Credit(value); });
    // `Run` took the scene's top for the screen, as the effect hangs there, so the order is worked
    // out again for the real one.
    effect.screen = from.screen;
    effect.KeepUnderScreensInFront();
    return effect;
}

Effect& Effect::Run(std::string_view prefab, Vec2 pos, Object& parent) {
    Object& object = Instantiate(prefab, parent);
    object.SetWorldPosition(pos);
    object.SetWorldDepth(0);
    Effect& effect = object.Get<Effect>();
    effect.system->Play();
    effect.screen = &parent == &SceneRoot() ? Dimmer::TOP : Dimmer::ScreenOf(parent);
    effect.KeepUnderScreensInFront();
    return effect;
}

Effect& Effect::LevelupSmall(int level, Vec2 pos, Object& parent) {
    Effect& effect = Run("Prefab/effect_levelup_mini", pos, parent);
    effect.object().Get<CustomText>("text").SetNumber(level);
    return effect;
}

Effect& Effect::Confetti(FarmAnimalType type, Vec2 pos, Object& parent) {
    const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(type);
    const bool leaps = species == FarmAnimalPrefix::DOLPHIN || species == FarmAnimalPrefix::KILLER_WHALE;
    return Run("Prefab/effect_paper_mini", pos + Vec2{0, leaps ? 0.5f : 0.3f}, parent);
}

Effect& Effect::Flower(Object& plot, int level, int front_order, int back_order) {
    Effect& effect = Utils::Load(Utils::FarmPrefab("effect_flower"), plot).Get<Effect>();
    effect.type = eType::FLOWER;
    effect.system->order = front_order;
    effect.object().Get<ParticleSystem>("back").order = back_order;
    effect.FlowerLevelup(level);
    return effect;
}

void Effect::FlowerLevelup(int level) {
    // At level 25 this row has at most 2 flowers and the back row 5; both stop growing at level
    // 30.
    GrowFlowers(*system, std::min(level / 10, 3));
    GrowFlowers(object().Get<ParticleSystem>("back"), std::min(level / 5, 6));
}

void Effect::SetOrderInLayer(int base_order_in_layer) {
    system->order += base_order_in_layer;
    Utils::SetOrderInLayer(object(), base_order_in_layer);
}

void Effect::Configure(const Node& node) { auto_destroy = node.Bool("auto_destroy", auto_destroy); }

void Effect::Awake() {
    system = object().Get<ParticleSystem>();
    Utils::SetComponentList(object(), system_list);
}

void Effect::Update(float frame_time) {
    if (type == eType::FLOWER) return;
    KeepUnderScreensInFront();
    if (type == eType::COIN || type == eType::EXP) {
        Fly(frame_time);
        // `Credit` destroys the object itself, so `auto_destroy` has no say over a payment.
        if (HasEnded()) credit.Settle();
    } else if (auto_destroy && HasEnded()) {
        Destroy(object());
    }
}

bool Effect::HasEnded() const {
    // A descendant that plays on after the main system's duration holds back the end, and with it
    // the credit.
    return system->time() >= system->duration() &&
           std::ranges::none_of(system_list, [](const auto& each) { return each->IsPlaying(); });
}

void Effect::Fly(float frame_time) {
    // Worked out each frame in the effect's own space, where particle positions are kept, so a
    // counter that moves is followed.
    const Vec2 goal = object().WorldTransform().Unapply(target->WorldPosition());
    for (ParticleSystem::Particle& particle : system->particles) {
        if (particle.Age() <= DRIFT) continue;
        if (glm::distance(particle.position, goal) < ARRIVED) {
            particle.remaining_lifetime = 0;
            continue;
        }
        // The exponent evens out the frame rate: at age 0.5 a frame of 1/60 second leaves half the
        // way and one of 1/30 a quarter, much as two short ones would.
        const float still_to_go = std::pow(1 - particle.Age(), frame_time * HOMING_RATE);
        particle.position = Lerp(goal, particle.position, still_to_go);
        particle.velocity = {0, 0};
    }
}

/// A screen may open while the effect plays, or be closed.
void Effect::KeepUnderScreensInFront() {
    const int cover = Dimmer::LowestAbove(screen);
    int top = system->order;
    object().ForEachDescendant([&top](const Object& each) {
        if (const Renderer* renderer = each.renderer()) top = std::max(top, renderer->order);
    });
    // The order that its top part would have without any lowering, so that the result does not
    // feed on itself from frame to frame.
    const int own_top = top + lowered;
    // With a top at 50 and a cover at 40 this is 11, which puts the top at 39. When the cover
    // closes it falls to 0, and the 11 is given back.
    const int lowering = cover == Dimmer::NOTHING_OPEN ? 0 : std::max(0, own_top - (cover - 1));
    if (lowering == lowered) return;
    SetOrderInLayer(lowered - lowering);
    lowered = lowering;
}

void Effect::Credit(int value) {
    Guarded(finish_call);
    Data& data = Data::Current();
    // Added to the total as it is now, not as it was at launch, so payments that overlap add up.
    if (type == eType::EXP) {
        data.SetExpCount(data.exp + value);
    } else {
        data.SetCoinCount(data.coin + value);
        if (data.reservation_sale_harvest > 0) {
            --data.reservation_sale_harvest;
            data.SetSumSaleValue();
        }
    }
    Destroy(object());
}

}  // namespace bm
