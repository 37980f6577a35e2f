#pragma once

#include <string>
#include <string_view>

#include "core/kinds/sounds.h"
#include "engine/anim/sequence.h"
#include "world/figure/parts_controller.h"

namespace bm {

class Animation;
class Animator;

/// A moment in a scene's timeline, and the things that can happen at it, in the order they are written:
///
///     story.At(3.5f).Se(SoundEffect::DOOR).Granpa("stay_1_down");
class Storyboard {
public:
    Storyboard(Sequence timeline, PartsController& figure, Animator& granpa);

    /// So many seconds after this moment.
    Storyboard At(float seconds) const;

    Storyboard& Do(Callback action);
    Storyboard& Do(Tween tween);
    Storyboard& Se(SoundEffect sound);
    /// The same sound several times over.
    Storyboard& Se(SoundEffect sound, int times, float every);
    Storyboard& FadeMusic(float volume, float seconds);
    /// At full volume.
    Storyboard& StartMusic(Music music);

    // The newcomer.
    Storyboard& Figure(FigureMotion motion);
    Storyboard& Item(FigureSlot slot, FigureItem item);
    Storyboard& FigureTo(Vec2 place, float seconds, Ease ease = Ease::LINEAR);
    /// A question mark beside the newcomer's head.
    Storyboard& Question();

    // The old farmer.
    /// The state "granpa_1_" + pose.
    Storyboard& Granpa(std::string_view pose);
    Storyboard& GranpaComesOut();
    /// He walks straight up or down the yard, and stands there.
    Storyboard& GranpaWalksTo(float y, float seconds);
    /// Both jump for joy.
    Storyboard& Cheer(int cheers);

    // Anything on the stage. A negative speed plays from the end.
    Storyboard& Mirror(Object& object, bool mirrored);
    Storyboard& Play(Animator& animator, std::string state, float speed = 1);
    Storyboard& Play(Animation& animation, float speed = 1);
    Storyboard& Open(Object& balloon);
    Storyboard& Close(Object& balloon);

private:
    Sequence timeline_;
    Ref<PartsController> figure_;
    Ref<Animator> granpa_;
    float time_ = 0;
};

}  // namespace bm
