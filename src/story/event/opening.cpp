/*
 * Plays the opening as one timeline of about a minute: the newcomer arrives, the old farmer tells
 * in a balloon how the farm was lost, hands over his hat, and the tutorial takes over. `DoOpening`
 * lays out every step at once, and the helpers' times count from the `At` they are given. Nothing
 * waits for a step to finish, so changing one length means shifting the later times by hand.
 */
#include "engine/draw/renderer.h"
#include "presentation/sprite_manager.h"
#include "story/event.h"
#include "story/event/balloon.h"
#include "story/event/storyboard.h"

namespace bm {
namespace {

using enum FigureMotion;
using Balloon = Event::Balloon;

/// The old farmer in the picture turns to a pasture, and sees it shut off.
void LosePasture(Storyboard story, const Balloon& picture, const Balloon::Pasture& pasture) {
    // The side is told by address, so `pasture` must be the picture's own member. A copy of the
    // right one would be taken for the left.
    story.At(0).Mirror(picture.granpa.object(), &pasture == &picture.right).Se(SoundEffect::CLICK);
    story.At(0.5f).Se(SoundEffect::SLIDE).Do(picture.SlideTo(pasture.slide));
    story.At(2).Play(pasture.keep_out);
    story.At(2.1f).Se(SoundEffect::KEEPOUT);
    // Back in the middle at 3.5 s. The two calls are 4 s apart, so one pasture is done before the
    // next begins.
    story.At(3).Se(SoundEffect::SLIDE).Do(picture.SlideTo(0));
}

/// The farm throve while he was young. He grew old, the animals left, and the land was taken.
void SetBalloonSequence(Storyboard story, const Balloon& picture) {
    story.At(0).Open(picture.balloon).Play(picture.granpa, "op_granpa_1");
    story.At(1).Se(SoundEffect::UP);
    story.At(4).Play(picture.granpa, "op_granpa_2").Se(SoundEffect::DOWN);
    story.At(7).Play(picture.contents, "op_animal_fade_in_out").Se(SoundEffect::BYE, 3, 1);
    LosePasture(story.At(10), picture, picture.right);
    LosePasture(story.At(14), picture, picture.left);
    story.At(18).Mirror(picture.granpa.object(), true).Se(SoundEffect::CLICK);
    story.At(18.5f).Mirror(picture.granpa.object(), false).Se(SoundEffect::CLICK);
    story.At(19.5f).Play(picture.granpa, "op_granpa_3");
    story.At(20.5f).Se(SoundEffect::NEGATIVE);
    story.At(22.5f).Close(picture.balloon);
}

}  // namespace

void Event::DoOpening() {
    Storyboard story = BeginScene(eState::OPENING, _WALK_1_UP);
    const Balloon picture{CreateBalloon(Balloon::TEMPLATE)};
    const Ref<SpriteRenderer> granpa_hat = granpa->object().Get<SpriteRenderer>("hat");
    // The old farmer starts with the hat and the newcomer without one, ready for the exchange at
    // 42.5 s.
    granpa_hat->sprite = SpriteManager::GetHat();
    main.controller->SetHat(FigureHat::NONE);
    main.controller->SetItem(FigureSlot::ITEM1, FigureItem::BAG_1);

    // The newcomer arrives, and wonders at the empty farm.
    story.At(0).FigureTo(FIGURE_MARK, 3, Ease::OUT_QUAD);
    story.At(3).Figure(_STAY_1_UP);
    story.At(3.5f).GranpaComesOut();
    // The walk and the fade both end at 8 s, which leaves a second of quiet before the opening's
    // music.
    story.At(4).GranpaWalksTo(GRANPA_MARK_Y, 4).FadeMusic(0.3f, 4);
    story.At(9)
        .StartMusic(Music::OPENING)
        .Figure(_STAY_1_SIDE)
        .Se(SoundEffect::CLICK)
        .Item(FigureSlot::ITEM1, FigureItem::BAG_2);
    story.At(10).Se(SoundEffect::CLICK).Mirror(main.object(), true);
    story.At(11).Figure(_STAY_1_UP).Se(SoundEffect::CLICK).Question();
    story.At(11).Mirror(main.object(), false).Item(FigureSlot::ITEM1, FigureItem::BAG_1);

    // Closes at 13 + 22.5 = 35.5 s, one second before the newcomer's shock.
    SetBalloonSequence(story.At(13), picture);
    story.At(36.5f).Item(FigureSlot::ITEM2, FigureItem::SWEAT).Item(FigureSlot::ITEM3, FigureItem::SWEAT);
    story.At(36.5f).Figure(_SUPRISE_1_UP).Se(SoundEffect::PANIC);
    story.At(38.5f)
        .Item(FigureSlot::ITEM2, FigureItem::NONE)
        .Item(FigureSlot::ITEM3, FigureItem::NONE)
        .Figure(_STAY_1_UP);

    // The hat, and with it the farm, is handed on.
    story.At(39.5f).GranpaWalksTo(0.5f, 1);
    story.At(41.5f).Granpa("give_hat_1_down");
    // Both heads change in the same step, so there is never a moment with two hats or none.
    story.At(42.5f).Do([this, granpa_hat] {
        granpa_hat->sprite = nullptr;
        main.controller->SetHat(FigureHat::TYPE_1);
        main.controller->FrameEvent(0);
    });
    story.At(44.5f).Figure(_WALK_1_UP).FigureTo({0.035f, 0.32f}, 1);
    // This step ends at 46 s, exactly when the newcomer's hug begins. The two times belong
    // together.
    story.At(45.5f).Granpa("hug_1_down").FigureTo({0.05f, 0.41f}, 0.5f);
    story.At(46).Figure(_HUG_1_UP).Se(SoundEffect::HUG);
    story.At(48).Figure(_WALK_1_UP).Granpa("stay_1_down").FigureTo(FIGURE_MARK, 1.5f, Ease::OUT_QUAD);
    story.At(49.5f).GranpaWalksTo(GRANPA_MARK_Y, 1);
    story.At(51.5f)
        .Item(FigureSlot::ITEM1, FigureItem::NONE)
        .Item(FigureSlot::ITEM3, FigureItem::BAG_1)
        .Cheer(4);

    // The iris has 5.8 s before `StartTutorial` runs as the last step.
    CloseIris(story.At(53.5f));
    story.At(59.3f).Granpa("stay_1_down").Do([this] { StartTutorial(); });
}

}  // namespace bm
