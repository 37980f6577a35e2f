#pragma once

#include <functional>

#include "core/kinds/dice.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Object;

/// The four arrows that steer the dice board's car.
class SugorokuCursor {
public:
    /// The arrows start hidden.
    void Create(Object& parent, const std::function<void(BoardDirection)>& steer);
    /// An arrow for each road that leaves the square, which lies at `point`.
    void Show(int square, Vec2 point);
    void Hide();

private:
    Object& Arrow(BoardDirection dir) const;

    Ref<Object> root;
};

}  // namespace bm
