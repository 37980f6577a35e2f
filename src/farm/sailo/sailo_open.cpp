/*
 * Builds and animates the silo's interior for a single opening. The constructor loads the root and
 * one field per area, and the other methods find their parts below these by name, with indices
 * from 0 turned into names from 1. Tufts go through Replant, which resets the plant before each
 * new state, be it stubble, growing or cut. Close hands the root over to its folding animation, so
 * the figure on screen outlives this object.
 */
#include "farm/sailo/sailo_open.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/sequence.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/sound.h"
#include "world/figure/anim_event.h"

namespace bm {
namespace {

constexpr std::string_view SAILO_OPEN_ANIM = "sailo_open";
constexpr std::string_view PROGRESS_ANIM = "sailo_progress";
constexpr std::string_view PROGRESS_FULL_ANIM = "sailo_progress_full";
constexpr std::string_view AREA_APPEAR_ANIM = "sailo_area_appear";
constexpr std::string_view AREA_LOCK_ANIM = "sailo_area_lock";
constexpr std::string_view GRASS_ANIM = "sailo_grass_grow";
constexpr std::string_view GRASS_FISH_ANIM = "sailo_grass";  ///< Swaying.
constexpr std::string_view GRASS_GET_ANIM = "sailo_grass_get";

/// Puts a tuft's plant back in its bed and lets it grow; at speed 0 it stays stubble.
void Replant(Object& tuft, float speed) {
    Object& plant = tuft.Child("plant");
    // Ends a cut that is still in flight. Without this its last step would turn a tuft that has
    // begun to grow back into stubble.
    KillTweens(plant);
    plant.SetPosition({0, 0});
    plant.scale = {1, 1};
    Utils::Play(tuft.Get<Animation>(), GRASS_ANIM, speed);
}

}  // namespace

SailoOpen::SailoOpen(Object& silo, int level)
    : root_(Utils::Load(Utils::FarmPrefab("silo_open"), silo)),
      icon_(root_->Get<Animation>("knob/icon")),
      animals_(root_->Child("knob/animals")) {
    root_->Get<AnimEvent>("knob/progress")
        .SetEventCallback([] { Manager::sound->PlaySe(Sound::eSe::FULL); }, 0);
    for (int area = 0; area < SailoData::LEVEL_MAX; ++area) {
        fields_[area] = Utils::Load(Utils::FarmPrefab("silo_grass_area"), AreaRoot(area));
        // Speed 0 at time 1 holds the last frame, so the areas appear in their final state without
        // playing. With level 2, areas 0 and 1 hold the open look and the rest the locked one.
        Utils::Play(fields_[area]->Get<Animation>(), area < level ? AREA_APPEAR_ANIM : AREA_LOCK_ANIM, 0, 1);
    }
    Utils::Play(root_->Get<Animation>(), SAILO_OPEN_ANIM);
}

void SailoOpen::Close() {
    root_->ForEachDescendant([](Object& part) {
        if (part.collider()) part.collider()->enabled = false;
    });
    // The callback holds its own reference to the root, because Sailo::Close drops this object
    // right after the call, while the animation still runs.
    root_->Get<AnimEvent>().SetFinishCallback([root = root_] { Destroy(root); });
    Animation& anim = root_->Get<Animation>();
    // Runs backward from the present point: closed when 0.4 unfolded, it folds from 0.4 down to 0
    // without a jump.
    Utils::Play(anim, SAILO_OPEN_ANIM, -1, anim.NormalizedTime());
}

Object& SailoOpen::AreaRoot(int area) const { return root_->Child(fmt::format("area_{}", area + 1)); }

Object& SailoOpen::Tuft(const Grass& grass) const {
    // The tuft with area 0 and id 4 is the child grass_5 of the first field.
    return fields_.at(grass.area)->Child(fmt::format("grass_{}", grass.id + 1));
}

int SailoOpen::FrontOrder(int area) const { return fields_.at(area)->Get<Renderer>("guard_front").order; }

void SailoOpen::SetProgress(int stock, int max) {
    // Sailo::Update calls this each frame. Leaving early on unchanged numbers saves the work and
    // lets the clip started by ShowFull play on. The initial -1 lets the first real values
    // through.
    if (stock == prev_stock_ && max == prev_max_) return;
    prev_stock_ = stock;
    prev_max_ = max;
    // The clip serves as a gauge: at speed 0 it is held at the filled share, so 30 of 120 shows
    // the frame at 0.25.
    Utils::Play(root_->Get<Animation>("knob/progress"), PROGRESS_ANIM, 0, static_cast<float>(stock) / max);
    SetStockText(stock, max);
}

void SailoOpen::SetStockText(int stock, int max) {
    root_->Get<CustomText>("knob/stock_text").SetText(fmt::format("{}/{}", stock, max));
}

void SailoOpen::ShowFull() { root_->Get<Animation>("knob/progress").Play(PROGRESS_FULL_ANIM); }

void SailoOpen::HideAnimals() { animals_->SetActive(false); }

void SailoOpen::PlayAnimals(std::string_view state, float speed) {
    Utils::Play(animals_->Get<Animator>(), state, speed);
}

void SailoOpen::SetMiniAnimationCB(Callback call) {
    AnimEvent& events = animals_->Get<AnimEvent>();
    events.SetFinishCallback(Owned(this, [&events, call] {
        // Cleared before the call and not after it, so that the call can register a follow-up
        // without losing it.
        events.SetFinishCallback({});
        call();
    }));
}

void SailoOpen::RevealArea(int area) { Utils::Play(fields_.at(area)->Get<Animation>(), AREA_APPEAR_ANIM); }

void SailoOpen::SetUpTuft(const Grass& grass) {
    Object& tuft = Tuft(grass);
    // Set before Replant starts the growing clip, whose event passes the tuft on to swaying.
    tuft.Get<AnimEvent>().SetEventCallback([&tuft] { Utils::Play(tuft.Get<Animation>(), GRASS_FISH_ANIM); },
                                           0);
    // A time of 0 means fully grown, so the tuft springs up at once; any other stays stubble until
    // ShowGrowing.
    Replant(tuft, grass.time == 0 ? 1 : 0);
}

void SailoOpen::ShowGrowing(const Grass& grass) { Replant(Tuft(grass), 1); }

void SailoOpen::ShowCut(const Grass& grass) {
    Object& tuft = Tuft(grass);
    Object& plant = tuft.Child("plant");
    Replant(tuft, 0);
    Utils::Play(tuft.Get<Animation>(), GRASS_GET_ANIM);
    // Rises for 0.5 seconds, then flies and shrinks together for 0.2, so the bed is stubble again
    // after 0.7. The target is worked out now and does not follow the icon.
    Sequence(plant)
        .Append(MoveLocalY(plant, 0.1f, 0.5f))
        .Append(Move(plant, icon_->object().WorldPosition() + Vec2{0, 0.2f}, 0.2f))
        .Join(Scale(plant, 0.5f, 0.2f))
        .Call([&tuft] { Replant(tuft, 0); });
}

}  // namespace bm
