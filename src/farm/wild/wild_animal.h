#pragma once

#include "core/kinds/wild_animal.h"
#include "core/timer.h"
#include "world/visitor.h"

namespace bm {

class Animator;

/// A wild visitor, which now and then offers a heart. As it stands, one that walks the field.
class WildAnimal : public Visitor, public WildAnimalCatalogue {
public:
    eType type = eType::NONE;
    eCATEGORY category = eCATEGORY::NONE;

    void Initialize(int kind, int id) override;
    void ReturnBase() override;
    void SetSortingOrder() override;

protected:
    /// Takes on the kind's looks, and starts waiting for the first heart.
    void Become(int kind, int id);

    Way WayOf(int kind) const override;
    Vec2 Roam() override;
    void PlayTurnAnimation() override;

    Timer::Handle heart_timer;

private:
    void SetHeartTimer();
    void OccurHeartTime();
    void OccurExp();

    Ref<Animator> animator;
};

}  // namespace bm
