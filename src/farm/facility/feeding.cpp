/*
 * Feeds animals and shows how full they are. GiveGrass either sends a bundle to the animal, feeds
 * at once or has the animal ask for grass; feeding ends in Eating, which raises the slot's count
 * and makes the animal ready when its need is met. The bars take their length from Fullness, so
 * count and need are the single source for both.
 */
#include "core/manager.h"
#include "core/utils.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/common/popups.h"
#include "presentation/progress.h"
#include "presentation/sound.h"
#include "story/event.h"

namespace bm {
namespace {

constexpr Vec2 ANIMAL_BAR_POS{0, 0.33f};
constexpr Vec2 HONEY_BAR_POS{0, 0.106f};
// Indexed by slot, so the order must match the slot numbers: two pen places, then the tree.
constexpr std::array BAR_POS{ANIMAL_BAR_POS, ANIMAL_BAR_POS, HONEY_BAR_POS};
constexpr float PROGRESS_DULATION = 0.3f;

}  // namespace

bool Facility::IsHungry(int slot) const { return !animal_info.IsReady(slot); }

void Facility::GiveGrass(int slot, bool grass, bool immediate) {
    // Goes ahead of the animal check, so the count rises even while the slot has no animal object.
    if (grass && immediate) return Eating(slot);
    const Ref<FarmAnimal> animal = animal_info.animals.at(slot);
    if (!animal) return;
    if (grass) {
        Object& bundle = Common::OccurGrass(object(), animal->object().position,
                                            Owned(animal, [this, slot] { Eating(slot); }));
        // Over the animals, under a keeper who walks in front of them.
        Utils::SetOrderInLayer(bundle, GetBaseOrder());
    } else {
        animal->AskForGrass(GetBaseOrder() + 80);
    }
}

void Facility::Eating(int slot) {
    // Read before the count goes up, so the bar can grow from old to new: with a need of 4, the
    // second helping runs it from 0.25 to 0.5.
    const float before = Fullness(slot);
    animal_info.SetGiveGrass(slot, animal_info.give_grass[slot] + 1);
    const Ref<FarmAnimal> animal = animal_info.animals[slot];
    if (!animal) return;

    animal->StopAskingForGrass();
    // During a story the feeding still counts, but without sound or bar.
    if (Manager::events->state == StoryState::NONE) {
        Manager::sound->PlayEat();
        CreateGauge(slot).Once(before, Fullness(slot), PROGRESS_DULATION, ProgressInfo::PROGRESS_NOTIFY_TIME);
    }
    // Equality lets the change happen once, on the helping that fills the animal; any beyond it
    // leave the state alone.
    if (animal_info.give_grass[slot] == animal_info.Need(slot)) animal->ChangeSate(FarmAnimalState::_STAY_1);
}

void Facility::TouchAnimal(FarmAnimal& animal) {
    const int slot = animal.my_id;
    if (slot == AnimalInfo::TREE) {
        // The tree's bar is a running timer, which CreateGauge would destroy and replace, so it is
        // only shown for a moment.
        progress.Peek(slot, ProgressInfo::PROGRESS_TOUCH_TIME);
    } else {
        CreateGauge(slot).Once(Fullness(slot), ProgressInfo::PROGRESS_TOUCH_TIME);
    }
}

float Facility::Fullness(int slot) const {
    // The cast keeps the fraction, 1 of 4 being 0.25, and the cap holds an overfed animal, say 5
    // of 4, at a full bar.
    return std::min(1.0f, static_cast<float>(animal_info.give_grass.at(slot)) / animal_info.Need(slot));
}

Progress& Facility::CreateGauge(int slot) {
    return progress.Create(slot, animal_info.animals.at(slot)->object(), BAR_POS[slot]);
}

}  // namespace bm
