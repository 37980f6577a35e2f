#pragma once

#include <utility>

#include "engine/anim/ease.h"
#include "engine/function.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Object;
class Renderer;

/// A change of one value over time. It does nothing until it is put in a `Sequence`, reads its start value
/// when its turn comes, and is skipped if its target has gone.
struct [[nodiscard]] Tween {
    /// Sets the value for a progress from 0 to 1.
    using Apply = Function<void(float)>;

    Ref<const Entity> target;
    float duration = 0;
    Function<Apply()> begin;
    Ease ease = Ease::OUT_QUAD;

    Tween With(Ease other) && {
        ease = other;
        return std::move(*this);
    }
    Tween Linear() && { return std::move(*this).With(Ease::LINEAR); }
};

/// Tweens anything that `get` reads and `set` writes.
template <class T, class Get, class Set>
Tween TweenValue(Ref<const Entity> target, Get get, Set set, T to, float duration) {
    return {target, duration, [=]() -> Tween::Apply {
                return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
            }};
}

// Moves keep the object's depth. Those without "Local" are in world units.
Tween Move(Ref<Object> object, Vec2 to, float duration);
Tween MoveX(Ref<Object> object, float to, float duration);
Tween MoveY(Ref<Object> object, float to, float duration);
Tween MoveLocal(Ref<Object> object, Vec2 to, float duration);
Tween MoveLocalX(Ref<Object> object, float to, float duration);
Tween MoveLocalY(Ref<Object> object, float to, float duration);

/// Goes to `to` in `jumps` arcs that are `power` high.
Tween Jump(Ref<Object> object, Vec2 to, float power, int jumps, float duration);
Tween JumpLocal(Ref<Object> object, Vec2 to, float power, int jumps, float duration);

Tween Scale(Ref<Object> object, Vec2 to, float duration);
Tween Scale(Ref<Object> object, float to, float duration);
/// Wobbles the scale `vibrato` times a second, dying away to where it began. Each swing goes against the
/// last, give or take `randomness` degrees.
Tween ShakeScale(Ref<Object> object, float duration, float strength, int vibrato, float randomness);

Tween Fade(Ref<Renderer> renderer, float to_alpha, float duration);
Tween Tint(Ref<Renderer> renderer, Color to, float duration);

}  // namespace bm
