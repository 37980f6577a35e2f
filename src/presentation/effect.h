#pragma once

#include <string_view>
#include <vector>

#include "core/debt.h"
#include "core/kinds/farm_animal.h"
#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "presentation/dimmer.h"

namespace bm {

class ParticleSystem;

/// A particle effect. Positions are in world units.
class Effect final : public Component {
public:
    enum class eType { NORMAL, COIN, EXP, FLOWER };

    /// Where coins or experience come from. They are drawn over the screen that holds their source, and under
    /// every screen that is open over that one, now or later. A bare point lies on the farm.
    struct Origin {
        Origin(Vec2 farm_point) : pos(farm_point) {}
        Origin(const Object& source);

        Vec2 pos;
        int screen = Dimmer::FARM;
    };

    // At most `count` particles fly to the counter. The amount is credited when the last has arrived, or
    // when debts are settled.
    static Effect& Coin(int coin, int count, Origin from);
    static Effect& Exp(int exp, int count, Origin from);
    /// Runs just before the credit. A second call replaces the first.
    void AddFinishCallback(Callback call) { finish_call = std::move(call); }

    /// `Coin` with the usual sounds: COIN now, COIN_ARRIVAL at the counter.
    static Effect& PayCoins(int coin, int count, Origin from);
    /// `Exp` with the usual sounds: EXP now, EXP_ARRIVAL at the counter.
    static Effect& PayExp(int exp, int count, Origin from);

    /// Plays a template once. It removes itself, unless it says `<Effect auto_destroy="false"/>`. Like coins,
    /// it is drawn under the screens that open over the one that holds `parent`; at the scene's top, over
    /// all.
    static Effect& Run(std::string_view prefab, Vec2 pos, Object& parent);
    /// The badge of an album entry or worker that has reached `level`.
    static Effect& LevelupSmall(int level, Vec2 pos, Object& parent);
    /// Over a show animal that stands at `pos`.
    static Effect& Confetti(FarmAnimalType type, Vec2 pos, Object& parent);

    /// A plot's flowers, which multiply with the farm's level.
    static Effect& Flower(Object& plot, int level, int front_order, int back_order);
    void FlowerLevelup(int level);

    /// Adds to the order of everything that the effect draws.
    void SetOrderInLayer(int base_order_in_layer);

    void Configure(const Node& node) override;
    void Awake() override;
    void Update(float frame_time) override;

private:
    static Effect& Launch(std::string_view prefab, eType type, int value, int count, Origin from,
                          Object& target);
    void Fly(float frame_time);
    void KeepUnderScreensInFront();
    void Credit(int value);
    bool HasEnded() const;

    eType type = eType::NORMAL;
    bool auto_destroy = true;
    Ref<Object> target;
    Ref<ParticleSystem> system;
    std::vector<Ref<ParticleSystem>> system_list;  ///< Its own and its descendants'.
    Callback finish_call;
    Debt credit;
    int screen = Dimmer::FARM;  ///< The one that it comes from.
    int lowered = 0;            ///< Under the screens open over that one.
};

}  // namespace bm
