#pragma once

#include "core/kinds/farm_animal.h"
#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "world/char_renderers.h"

namespace bm {

class Animator;
class Facility;
class MainCharacter;
class TouchEvent;

/// An animal on a plot or in its tree, or the preview of one. It is only the look: whether the animal is
/// ready is for the plot to say.
class FarmAnimal final : public Component, public FarmAnimalCatalogue {
public:
    // For others to read.
    Ref<Facility> facility;
    eType type = eType::NONE;
    ePrefix prefix = ePrefix::SHEEP;
    int my_id = 0;  ///< Its slot.
    eState state = eState::_STAY_1;
    Ref<TouchEvent> touch;

    /// These perform for coins; they give nothing to the shop.
    static constexpr bool IsShowAnimal(ePrefix species) {
        return species == ePrefix::DOLPHIN || species == ePrefix::SEA_LION || species == ePrefix::WALRUS ||
               species == ePrefix::KILLER_WHALE;
    }

    void Open(Facility& f, eType t, eState sts, Vec3 pos, int id, int order, bool select);
    void ChangeSate(eState sts);
    void SetTouchEnable(bool enable);
    /// Offers itself to the plot's worker, unless someone has it already.
    void AutoHarvest();
    void FailedHarvest(bool balloon);
    /// The shop is full: a balloon says so, or else a moment passes. Then `done` runs.
    static void ShowRefusal(Object& over, bool balloon, Callback done);
    /// Shows that the silo had nothing for it, until it eats.
    void AskForGrass(int order);
    void StopAskingForGrass();

    /// Walks a horse between two points of the root's space, where it vanishes into the bus.
    void RideBus(Vec2 start, Vec2 end, float duration, bool flipX, Callback callback);
    /// The horse is back from its race, and pays.
    void ReturnBase();

    void Update(float frame_time) override;

private:
    /// These celebrate a full stomach with a jump; the others play their harvest backwards.
    bool Leaps() const { return prefix == ePrefix::DOLPHIN || prefix == ePrefix::KILLER_WHALE; }
    std::pmr::string ClipName(eState shown) const;
    void SetAnimation(eState sts);
    void PlayAnimation(eState sts);
    void PlayShowAnimation();
    void PlayReverseAnimation();
    /// A press, or a slide over it.
    void TouchDown();
    void TouchUp();
    void OfferTo(MainCharacter& harvester);
    void RideBusComplete(Vec2 reserve_pos);

    int base_order = 0;
    CharRenderers renderers;
    Ref<Animator> animator;
    Ref<Object> grass_balloon;
};

}  // namespace bm
