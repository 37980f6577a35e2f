/*
 * Puts up the prefab that fits a plot's state and hooks into its children. Rebuild is the entry:
 * it swaps the old object for a new one, sorts its pictures, and then has CreateGrass or FindFish
 * pick the tufts or the fish out of it. Fish and PlayAppearance work on what Rebuild left behind,
 * so it has to run before they have anything to show.
 */
#include "farm/facility/structures.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "farm/facility.h"
#include "farm/grass.h"

namespace bm {
namespace {

constexpr KindArray<FacilityType, Vec2> tFACILITY_POS = [] {
    using enum FacilityType;
    KindArray<FacilityType, Vec2> pos{};
    pos[NET_1] = pos[NET_2] = {0, -0.02f};
    pos[NET_3] = {0, -0.055f};
    pos[LANDSHOW_1] = pos[LANDSHOW_2] = pos[LANDSHOW_3] = {0, 0.03f};
    pos[UNDERWATERSHOW_2] = {0, -0.015f};
    pos[UNDERWATERSHOW_3] = {0, -0.025f};
    pos[ROCKYSPOT_1] = pos[ROCKYSPOT_2] = {0, 0.02f};
    return pos;
}();

/// Pictures with a lower order than this lie flat: floors, water and what swims in it.
constexpr int STANDING_ORDER = 20;

/// What stands is sorted with its row. What lies flat goes below zero, since every shadow is drawn at 1.
void SortOnField(Object& visual, int base_order) {
    Facility::ControlSortingOrder(visual, Facility::eSortMode::FIELD, base_order);
    visual.ForEachDescendant([&](Object& part) {
        Renderer* picture = part.renderer();
        const int lowest_standing = base_order + STANDING_ORDER;
        // With a base order of 100 the limit is 120: a picture at 105 drops to -15, while one at
        // 120 keeps its place.
        if (picture && picture->order < lowest_standing) picture->order -= lowest_standing;
    });
}

}  // namespace

void Structures::Rebuild() {
    Destroy(obj);
    const bool field = Facility::ShowsField(f.state);
    // Only the field differs from farm to farm, so only its prefab sits in a folder with the
    // farm's number.
    const std::string folder = field ? fmt::format("farm_{}/", Index(Data::farm_type)) : "";
    obj = Instantiate("Prefab/" + folder + "facility" + Facility::MakeFacilityName(f.state, f.type),
                      f.object());
    SortOnField(*obj, f.GetBaseOrder());
    if (field) {
        CreateGrass(f.state == FacilityState::CONSTRUCT);
    } else if (f.type != FacilityType::NONE) {
        obj->SetPosition(tFACILITY_POS[f.type]);
    }
    if (f.IsFishable()) FindFish();
}

void Structures::PlayAppearance() { obj->Get<Animation>().Play(); }

void Structures::CreateGrass(bool empty) {
    for (int i = 0; i < GRASS_MAX; ++i) {
        grass[i] = obj->Child(fmt::format("contents/grass{}", i)).Add<Grass>();
        grass[i]->Open(f, empty);
    }
}

void Structures::FindFish() {
    fish = obj->Child("contents/fish");
    fish_pos = fish->position;
    for (int i = 0; i < FISH_MAX; ++i) {
        fish_ren[i] = fish->Child(fmt::format("sprite_{}", i + 1)).renderer();
        // The fish start out invisible; Fish(true) is what fades them in.
        fish_ren[i]->color.a = 0;
    }
    Utils::Play(fish->Get<Animator>(), "river_fish");
}

void Structures::Fish(bool set) {
    if (!fish) return;
    // A departure that is still running would go on moving and fading the same fish.
    fish_sequence.Kill();
    fish_sequence = Sequence(fish);
    if (set) {
        // Leaving shifted the fish 0.2 to the left, so they are put back before they fade in.
        fish->SetPosition(fish_pos);
    } else {
        fish_sequence.Append(MoveLocalX(fish, fish_pos.x - 0.2f, 0.3f));
    }
    // The fades are appended one by one, so leaving takes 0.3 + 2 * 0.2 = 0.7 seconds.
    for (const Ref<Renderer>& one : fish_ren)
        fish_sequence.Append(set ? Fade(one, 1, 0.3f) : Fade(one, 0, 0.2f));
}

}  // namespace bm
