// The end of the tutorial: the animal's produce is sold, and the old farmer takes his leave.

#include "core/manager.h"
#include "core/ticks.h"
#include "engine/anim/animation.h"
#include "farm/facility.h"
#include "presentation/touch/touch_manager.h"
#include "story/event.h"
#include "story/event/storyboard.h"
#include "story/event/tutorial_plot.h"
#include "world/main_character.h"

namespace bm {
namespace {

using enum StoryState;

constexpr int FIRST_SHOPPER_DELAY = 2;

}  // namespace

void Event::OnTutorialHarvest() {
    // Returns without effect until the plot's first animal is hungry.
    if (!TutorialPlot().IsHungry(0)) return;
    Destroy(notice);

    Data& data = Data::Current();
    Object& farmer = Manager::instance->main->object();
    main = SetMain(data.main_type, object());
    main.controller->Play(FigureMotion::_STAY_1_SIDE);
    main.object().SetPosition(farmer.position);
    main.object().scale.x = -1;
    farmer.SetActive(false);

    data.store_data.SetNextCustomerTime(Clock::Now() + SecondsToTicks(FIRST_SHOPPER_DELAY));
    state = TUTORIAL_STORE;
    // The purse before the sale, which `OnTutorialStore` compares with the present one.
    current_coin = data.coin;
}

/// The first sale is celebrated.
void Event::OnTutorialStore() {
    // The purse stays changed after the sale, so without the check on `seq` each further call
    // would start the celebration again.
    if (Data::Current().coin == current_coin || seq.IsActive()) return;
    Object& figure = main.object();

    Storyboard story = NewStoryboard();
    story.At(0).Mirror(figure, false).Cheer(4);
    story.At(2).Granpa("stay_1_down").Figure(FigureMotion::_STAY_1_UP);
    story.At(2.5f).Figure(FigureMotion::_WALK_1_UP).FigureTo({-0.297f, 0.91f}, 0.5f);
    story.At(3).Granpa("hug_1_down").FigureTo({-0.307f, 0.953f}, 0.3f);
    story.At(3.3f).Figure(FigureMotion::_HUG_1_UP).Se(SoundEffect::HUG);
    story.At(4.3f)
        .Figure(FigureMotion::_WALK_1_UP)
        .Granpa("stay_1_down")
        .Do(MoveLocalY(figure, figure.position.y, 1).Linear());
    story.At(5.3f).Cheer(2);
    story.At(5.8f).Do([this] { OnTutorialLast(); });
}

void Event::OnTutorialLast() {
    // Leaves the store step, whose coin test would still hold.
    state = TUTORIAL_LAST;
    tm->ClearSpecific();
    CreateHollowedCamera();

    Storyboard story = NewStoryboard();
    CloseIris(story.At(2));
    story.At(4.8f).StartMusic(Music::FIELD);
    story.At(7).Do([this] {
        // Fed in the dark, the animal is ready again when play begins.
        for (int i = 0; i < AnimalInfo::GIVE_GRASS_MAX; ++i) TutorialPlot().GiveGrass(0, true, true);
        state = OPENING_FINISH;
    });
}

// Reached through the state that `OnTutorialLast` sets at 7 s. The coin hint can take over
// `notice`, since `OnTutorialHarvest` has destroyed the tutorial's arrow.
void Event::OnOpeningFinish() {
    Data::Current().SetOpening();
    Data::Current().SetTreePlant(true);
    Destroy(HollowedCamera);
    EndStory();
    SetKeepOutGrassCut();
}

}  // namespace bm
