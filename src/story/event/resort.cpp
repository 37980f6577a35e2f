#include "core/data/data.h"
#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "story/event.h"
#include "story/event/storyboard.h"

namespace bm {
namespace {

/// The old farmer flew to an island, made friends there, and now holds out its key.
void SetBalloonOpenResortSequence(Storyboard story, Object& balloon) {
    Animator& background = balloon.Get<Animator>("bg");
    Animator& animals = balloon.Get<Animator>("contents");
    Animator& farmer = balloon.Get<Animator>("contents/granpa");

    story.At(0).Play(animals, "silo_animals_stay").Play(farmer, "op_granpa_resort_1").Open(balloon);
    story.At(4).Play(background, "op_resort_bg").Play(animals, "op_animal_fade_out_all");
    story.At(4).Play(farmer, "op_granpa_resort_4");
    story.At(11).Play(farmer, "op_granpa_resort_4", -1.5f);
    story.At(14).Play(animals, "op_animal_fade_in_out", -1);
    story.At(17).Play(animals, "silo_animals_stay").Play(farmer, "op_granpa_resort_2");
    story.At(22).Play(farmer, "op_granpa_resort_3");
    story.At(27).Close(balloon);
}

}  // namespace

void Event::OpenResort() {
    Storyboard story = BeginHomecoming(eState::RESORT);
    SetBalloonOpenResortSequence(story.At(17.5f), CreateBalloon("Prefab/op_balloon_resort"));
    CloseHomecoming(story.At(46.5f));

    // The iris stays shut until the other farm has loaded.
    story.At(56.3f).StartMusic(Music::FIELD).Do([this] {
        EndStory();
        Data::Current().SetResortEvent();
        ChangeFarm(FarmType::RESORT);
    });
}

}  // namespace bm
