#pragma once

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "story/event.h"

namespace bm {

/// The parts of the balloon in which the opening loses the farm and the ending wins it back. The picture is
/// wider than the balloon, and slides to show one pasture or the other.
struct Event::Balloon {
    struct Pasture {
        Object& enemy;
        Animation& keep_out;
        float slide;  ///< The picture's x that shows all of it.

        Pasture(Object& graze, float slide)
            : enemy(graze.Child("enemy")), keep_out(graze.Get<Animation>("keep_out")), slide(slide) {}
    };

    static constexpr std::string_view TEMPLATE = "Prefab/op_balloon";
    static constexpr float SLIDE_REACH = 0.35f;

    Object& balloon;
    Animator& contents = balloon.Get<Animator>("contents");
    Animator& granpa = balloon.Get<Animator>("contents/granpa");
    Pasture left{balloon.Child("contents/graze_1"), SLIDE_REACH};
    Pasture right{balloon.Child("contents/graze_2"), -SLIDE_REACH};

    Tween SlideTo(float x, float seconds = 0.5f) const { return MoveLocalX(contents.object(), x, seconds); }
};

}  // namespace bm
