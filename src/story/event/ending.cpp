/*
 * Lays out the ending as one timeline: the homecoming, a balloon in which the opening's losses are
 * undone, an embrace, and a second balloon on what is still to come. Each helper gets a storyboard
 * already moved by `At`, so its times count from its own start, while those in `Ending` count from
 * the scene's. The last step records the ending and clears the stage.
 */
#include "core/data/data.h"
#include "core/utils.h"
#include "story/event.h"
#include "story/event/balloon.h"
#include "story/event/storyboard.h"

namespace bm {
namespace {

using enum FigureMotion;
using Balloon = Event::Balloon;

constexpr Vec2 ENEMY_FLIGHT{-0.5f, 0.5f};

/// The sign comes down, and whoever put it up is sent flying.
void FreePasture(Storyboard story, const Balloon::Pasture& pasture) {
    // Worked out while the timeline is built, from where the enemy stands then: half a unit left
    // and half a unit up.
    const Vec2 away = Vec2(pasture.enemy.position) + ENEMY_FLIGHT;
    story.At(0).Play(pasture.keep_out, -1).Do(MoveLocal(pasture.enemy, away, 0.3f));
    story.At(0.3f).Se(SoundEffect::MASK);
}

/// The opening's story, undone by the newcomer.
void SetBalloonEnding1Sequence(Storyboard story, const Balloon& picture) {
    const bool boy = Data::Current().main_type == MainType::MAIN_1;
    // Speed 0 at the clips' end holds the picture as the opening left it, signs up and animals
    // gone. The backward plays below start from there.
    story.At(0).Do([picture] {
        picture.left.keep_out.Play("op_keep_out", 0, 1);
        picture.right.keep_out.Play("op_keep_out", 0, 1);
        Utils::Play(picture.contents, "op_animal_fade_in_out", 0, 1);
    });
    story.At(0).Open(picture.balloon).Play(picture.granpa, boy ? "op_granpa_boy" : "op_granpa_girl");
    story.At(1).Se(SoundEffect::UP);
    story.At(3).Se(SoundEffect::SLIDE).Do(picture.SlideTo(picture.right.slide));
    // The slide ends at 3.5 s, so the sign starts to come down 0.2 s after the pasture is in view.
    FreePasture(story.At(3.7f), picture.right);
    story.At(4).Se(SoundEffect::KEEPOUT);
    // From -0.35 to 0.35 is twice the usual way, so this slide gets 1 s instead of 0.5.
    story.At(4.9f).Se(SoundEffect::SLIDE).Do(picture.SlideTo(picture.left.slide, 1));
    FreePasture(story.At(6.1f).Se(SoundEffect::KEEPOUT), picture.left);
    story.At(7.3f).Se(SoundEffect::SLIDE).Do(picture.SlideTo(0));
    story.At(8.3f).Play(picture.contents, "op_animal_fade_in_out", -1.5f).Se(SoundEffect::BYE, 3, 0.3f);
    story.At(11.9f).Close(picture.balloon);
}

/// A new animal springs from the inventor's desk to its own place.
void Invent(Storyboard story, Object& animal, const Object& inventor) {
    // The animal's own place is read as the target before the last line moves it to the inventor.
    // Swapped, it would have nowhere to travel.
    story.At(0).Do(MoveLocal(animal, animal.position, 0.3f)).Do(Scale(animal, 1, 0.3f));
    story.At(0.3f).Se(SoundEffect::KEEPOUT);
    animal.SetPosition(inventor.position);
}

/// There is more to do yet: the top level, the medals, and animals that are still being dreamt up.
void SetBalloonSequenceEd(Storyboard story, Object& balloon) {
    constexpr float POP = 0.1f;
    Object& level = balloon.Child("contents/level");
    Object& achievement = balloon.Child("contents/achievement");
    Object& dev = balloon.Child("contents/dev");

    story.At(0).Open(balloon);
    // The second `At` counts from the first, so the sound comes at 1.1 s, when the picture has
    // reached full size.
    story.At(1).Do(Scale(level, 1, POP)).At(POP).Se(SoundEffect::MASK);
    story.At(2.1f).Do(Scale(achievement, 1, POP)).At(POP).Se(SoundEffect::MASK);
    story.At(4.2f).Do(Scale(level, 0, POP)).Do(Scale(achievement, 0, POP));
    story.At(4.3f)
        .Play(dev.Get<Animator>(), "op_dev")
        .Do(Scale(dev, 1, POP))
        .At(POP)
        .Se(SoundEffect::KEYBOARD);
    Invent(story.At(5.4f), balloon.Child("contents/add_animal_1"), dev);
    Invent(story.At(6.7f).Se(SoundEffect::KEYBOARD), balloon.Child("contents/add_animal_2"), dev);
    story.At(10).Close(balloon);
}

}  // namespace

void Event::Ending() {
    Storyboard story = BeginHomecoming(eState::ENDING);
    // Closes at 17.5 + 11.9 = 29.4 s, two seconds before the old farmer's tears.
    SetBalloonEnding1Sequence(story.At(17.5f), {CreateBalloon(Balloon::TEMPLATE)});

    story.At(31.4f).Granpa("crying_1_down").Se(SoundEffect::UP);
    story.At(34.4f).Figure(_WALK_1_UP).FigureTo({0.035f, 0.4f}, 1);
    story.At(35.4f).FigureTo({0.05f, 0.46f}, 0.5f);
    story.At(35.9f).Figure(_HUG_1_UP).Se(SoundEffect::HUG);
    story.At(37.9f).Figure(_WALK_1_UP).FigureTo(FIGURE_MARK, 1.5f, Ease::OUT_QUAD);
    story.At(39.4f).Figure(_STAY_1_UP);
    story.At(40.4f).Granpa("stay_1_down");
    story.At(41.4f).Granpa("stay_2_down");
    story.At(43.4f).Se(SoundEffect::CLICK).Question();
    story.At(44.4f).Granpa("stay_1_down");

    SetBalloonSequenceEd(story.At(44.4f), CreateBalloon("Prefab/op_balloon_ending"));
    // The second balloon closes at 44.4 + 10 = 54.4 s, just as this begins. The stage is cleared
    // 10.8 s later, so a longer closing means moving the last two entries as well.
    CloseHomecoming(story.At(54.4f));
    story.At(65.2f).Do([this] {
        Data::Current().SetEnding();
        Destroy(HollowedCamera);
        EndStory();
    });
    story.At(65.2f).StartMusic(Music::FIELD);
}

}  // namespace bm
