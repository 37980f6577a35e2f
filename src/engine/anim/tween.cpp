/*
 * Builds tweens, which are descriptions that change nothing until a sequence runs them. The begin
 * function reads the starting value when the tween's turn comes and returns the function that sets
 * the value for each progress. The lambdas capture by value because they outlive the call that
 * makes them.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// Tweens the field that `field` picks from the target.
template <class Target, class Field, class T>
Tween TweenField(Ref<Target> target, Field field, T to, float duration) {
    return TweenValue(
        target, [=] { return field(*target); }, [=](T value) { field(*target) = value; }, to, duration);
}

Tween MoveAlong(Ref<Object> object, int axis, float to, float duration) {
    const auto set = [=](float value) {
        // The position is read afresh on each call, so the other axis stays free for a second
        // tween, such as MoveX joined with MoveY.
        Vec2 position = object->WorldPosition();
        position[axis] = value;
        object->SetWorldPosition(position);
    };
    return TweenValue(
        object, [=] { return object->WorldPosition()[axis]; }, set, to, duration);
}

Tween WithArcs(Ref<Object> object, Tween move, float power, int jumps) {
    move.begin = [=, begin = move.begin]() -> Tween::Apply {
        return [=, apply = begin()](float t) {
            apply(t);
            const float within = t * jumps - std::floor(t * jumps);
            // The lift adds up to nothing over time only because the move has just set the
            // position anew. With 2 jumps and a power of 3, progress 0.25 is the middle of the
            // first arc and lifts by 3; at progress 1 the lift is 0. It applies to the local
            // position, even when the move is in world units.
            object->position.y += 4 * power * within * (1 - within);
        };
    };
    // Any other easing would make the arcs unequal in time.
    return std::move(move).Linear();
}

}  // namespace

Tween Move(Ref<Object> object, Vec2 to, float duration) {
    return TweenValue(
        object, [=] { return object->WorldPosition(); }, [=](Vec2 p) { object->SetWorldPosition(p); }, to,
        duration);
}

Tween MoveX(Ref<Object> object, float to, float duration) { return MoveAlong(object, 0, to, duration); }

Tween MoveY(Ref<Object> object, float to, float duration) { return MoveAlong(object, 1, to, duration); }

Tween MoveLocal(Ref<Object> object, Vec2 to, float duration) {
    return TweenValue(
        object, [=] { return object->position; }, [=](Vec2 p) { object->SetPosition(p); }, to, duration);
}

Tween MoveLocalX(Ref<Object> object, float to, float duration) {
    return TweenField(
        object, [](Object& o) -> float& { return o.position.x; }, to, duration);
}

Tween MoveLocalY(Ref<Object> object, float to, float duration) {
    return TweenField(
        object, [](Object& o) -> float& { return o.position.y; }, to, duration);
}

Tween Jump(Ref<Object> object, Vec2 to, float power, int jumps, float duration) {
    return WithArcs(object, Move(object, to, duration), power, jumps);
}

Tween JumpLocal(Ref<Object> object, Vec2 to, float power, int jumps, float duration) {
    return WithArcs(object, MoveLocal(object, to, duration), power, jumps);
}

Tween Scale(Ref<Object> object, Vec2 to, float duration) {
    return TweenField(object, std::mem_fn(&Object::scale), to, duration);
}

Tween Scale(Ref<Object> object, float to, float duration) { return Scale(object, {to, to}, duration); }

Tween ShakeScale(Ref<Object> object, float duration, float strength, int vibrato, float randomness) {
    // At least two swings, so that there is a stop between the first and the last to wobble to.
    const int swings = std::max(2, static_cast<int>(vibrato * duration));
    const auto begin = [=]() -> Tween::Apply {
        // All stops begin as the current scale; the loop leaves the first and the last alone, so
        // the shake starts and ends there.
        std::vector<Vec2> stops(swings + 1, object->scale);
        float degrees = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < swings; ++i) {
            // With 5 swings the four inner stops reach 1, 0.8, 0.6 and 0.4 of the strength.
            const float reach = strength * (swings - i + 1) / swings;
            stops[i] += Transform::From({0, 0, 0}, {reach, reach}, degrees).x_axis;
            degrees += 180 + Random::Range(-randomness, randomness);
        }
        return [=](float t) {
            // Progress 0.5 of 5 swings is 2.5, halfway between stops 2 and 3. The cap keeps the
            // next stop within the list when progress is 1 or rounds up to it.
            const int swing = std::min(static_cast<int>(t * swings), swings - 1);
            object->scale = t == 1 ? stops.back() : Lerp(stops[swing], stops[swing + 1], t * swings - swing);
        };
    };
    return {object, duration, begin, Ease::LINEAR};
}

Tween Fade(Ref<Renderer> renderer, float to_alpha, float duration) {
    return TweenField(
        renderer, [](Renderer& r) -> float& { return r.color.a; }, to_alpha, duration);
}

Tween Tint(Ref<Renderer> renderer, Color to, float duration) {
    // This sets alpha as well, so a Fade running on the same renderer competes with it.
    return TweenField(renderer, std::mem_fn(&Renderer::color), to, duration);
}

}  // namespace bm
