/*
 * Each call on a Storyboard becomes one or more entries in a Sequence, placed at the time the
 * Storyboard holds. Nothing is acted out while a scene is being written: the callbacks run later,
 * when the timeline reaches them. For that reason they capture references and plain values rather
 * than the Storyboard, which is often a temporary. At hands out a copy with a later time, and
 * every copy has to go on filling the same timeline. The named actions are built from the two Do
 * overloads, so new ones should be too.
 */
#include "story/event/storyboard.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"

namespace bm {
namespace {

constexpr Vec2 QUESTION_OFFSET{0.18f, 0.12f};
constexpr float QUESTION_TIME = 1.5f;
constexpr float CHEER_INTERVAL = 0.5f;

// A clip played backwards has to begin at its end: a speed of -1.5 gives 1, while 1 or 0 gives 0.
constexpr float StartOf(float speed) { return speed < 0 ? 1 : 0; }

}  // namespace

Storyboard::Storyboard(Sequence timeline, PartsController& figure, Animator& granpa)
    : timeline_(timeline), figure_(figure), granpa_(granpa) {}

// Times add up, so a sequence can be written from zero and placed anywhere: At(4) on a board that
// is at 17.5 gives 21.5. The board it is called on keeps its own time.
Storyboard Storyboard::At(float seconds) const {
    Storyboard later = *this;
    later.time_ += seconds;
    return later;
}

Storyboard& Storyboard::Do(Callback action) {
    timeline_.Insert(time_, std::move(action));
    return *this;
}

Storyboard& Storyboard::Do(Tween tween) {
    timeline_.Insert(time_, std::move(tween));
    return *this;
}

Storyboard& Storyboard::Se(SoundEffect sound) {
    return Do([sound] { Manager::sound->PlaySe(sound); });
}

Storyboard& Storyboard::Se(SoundEffect sound, int times, float every) {
    // The first sound falls on this moment itself: 4 times every 0.5 gives 0, 0.5, 1 and 1.5
    // seconds. A count of zero adds nothing.
    for (int i = 0; i < times; ++i) At(i * every).Se(sound);
    return *this;
}

Storyboard& Storyboard::FadeMusic(float volume, float seconds) {
    return Do([=] { Manager::sound->ToSmallBgm(volume, seconds); });
}

Storyboard& Storyboard::StartMusic(Music music) {
    return Do([music] {
        Manager::sound->SetVolumeBgm(1);
        Manager::sound->PlayBgm(music);
    });
}

Storyboard& Storyboard::Figure(FigureMotion motion) {
    return Do([figure = figure_, motion] { figure->Play(motion); });
}

Storyboard& Storyboard::Item(FigureSlot slot, FigureItem item) {
    return Do([figure = figure_, slot, item] { figure->SetItem(slot, item); });
}

Storyboard& Storyboard::FigureTo(Vec2 place, float seconds, Ease ease) {
    return Do(MoveLocal(figure_->object(), place, seconds).With(ease));
}

Storyboard& Storyboard::Question() {
    // The position is read when the moment comes, so the mark appears where the figure has walked
    // to by then.
    return Do([figure = figure_] {
        Common::CreateQuestion(figure->object().WorldPosition() + QUESTION_OFFSET, QUESTION_TIME);
    });
}

Storyboard& Storyboard::Granpa(std::string_view pose) {
    return Play(*granpa_, fmt::format("granpa_1_{}", pose));
}

Storyboard& Storyboard::GranpaComesOut() {
    // BeginScene leaves him inactive, so he is switched on before the pose is played.
    Se(SoundEffect::DOOR).Do([granpa = granpa_] { granpa->object().SetActive(true); });
    return Granpa("stay_1_down");
}

Storyboard& Storyboard::GranpaWalksTo(float y, float seconds) {
    // The standing pose goes onto a copy that is later by the length of the walk, and this moment
    // stays where it is. A walk of 4 seconds written at 8.5 ends in the pose at 12.5.
    At(seconds).Granpa("stay_1_down");
    return Granpa("walk_1_down").Do(MoveLocalY(granpa_->object(), y, seconds).Linear());
}

Storyboard& Storyboard::Cheer(int cheers) {
    return Figure(FigureMotion::_POSE_1_DOWN)
        .Granpa("stay_2_down")
        .Se(SoundEffect::GOOD, cheers, CHEER_INTERVAL);
}

Storyboard& Storyboard::Mirror(Object& object, bool mirrored) {
    // Sets the horizontal scale outright, so any other width the object had is lost.
    return Do([target = Ref(object), mirrored] { target->scale.x = mirrored ? -1 : 1; });
}

Storyboard& Storyboard::Play(Animator& animator, std::string state, float speed) {
    // The state is kept as a string of its own, because the caller's text may be gone by the time
    // this runs.
    return Do([player = Ref(animator), state, speed] { Utils::Play(*player, state, speed, StartOf(speed)); });
}

Storyboard& Storyboard::Play(Animation& animation, float speed) {
    return Do(
        [player = Ref(animation), speed] { player->Play(player->DefaultClip(), speed, StartOf(speed)); });
}

Storyboard& Storyboard::Open(Object& balloon) {
    return Play(balloon.Get<Animation>()).Se(SoundEffect::BALLOON);
}

Storyboard& Storyboard::Close(Object& balloon) {
    // The opening clip run in reverse, from its end.
    return Play(balloon.Get<Animation>(), -1).Se(SoundEffect::BALLOON);
}

}  // namespace bm
