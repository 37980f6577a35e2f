#pragma once

#include "farm/wild/wild_animal.h"

namespace bm {

/// A bird or a climbing animal. It takes no turns, but darts about its own grid and perches in the trees.
class SmallAnimal final : public WildAnimal {
public:
    static constexpr int SORTING_ORDER_BIRD = 780;
    static constexpr float SPEED_RETURN = 0.25f;  ///< Seconds a step, and not only when leaving.
    static constexpr int NO_TREE = -1;

    int tree = NO_TREE;  ///< The plot whose tree it sits in or is making for.

    bool IsBird() const { return category == eCATEGORY::BIRD; }

    /// The call of the resort's owl or seagull; other kinds have none.
    static void Call(eType kind);

    void NextTurn() override;
    void ReturnBase() override;
    void SetSortingOrder() override;

private:
    Way WayOf(int kind) const override;
    Vec2 Roam() override;
    void SetMotionAndDirection(MapPlace grid) override;
    void FaceDirection() override;
    float StepTime() const override { return SPEED_RETURN; }
    void OnMoveComplete() override;

    bool IsInTree() const { return tree != NO_TREE && current_index == destination; }
    Vec2 Rest();
    void SelectNextFieldAction();
    void SelectNextFacilityAction();
    void Sing() const;

    int random_count = 0;  ///< Flights since the last perch, or steps spent on this one.
};

}  // namespace bm
