#pragma once

#include "core/kinds/dice.h"
#include "engine/anim/sequence.h"

namespace bm {

/// The dice board's toy car, with the balloon that shows the steps left.
class SugorokuCar {
public:
    void Create(Object& parent, Vec2 point, BoardDirection dir);
    /// Turns, snaps onto the line of the move, and drives to a point of its parent's.
    void Move(BoardDirection dir, Vec2 point, Callback finish);
    /// `finish` is not called.
    void Stop() { sequence.Kill(); }

    void ShowReminder(int count);
    void HideReminder();

private:
    void SetDir(BoardDirection dir);

    Ref<Object> root;
    Sequence sequence;
};

}  // namespace bm
