/*
 * Builds one album entry from its saved record and tells a tap on it from a drag of the list. Init
 * sets the parts common to all kinds, then SetGuest or SetAnimal creates the figure, coloured
 * black if it has not been met. The touch handlers compare a position taken at the press with one
 * taken at the release, and a tap is reported when the two nearly match.
 */
#include "story/album/entry.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/kinds/customer.h"
#include "core/kinds/wild_animal.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

constexpr int CUSTOMER_BASE_ORDER = 10011;
constexpr float LONGEST_TAP = 0.05f;

const std::string& AnimalName(Data::Entry animal) {
    switch (animal.collection) {
        case Collection::FARMANIMAL: return LowerName(static_cast<FarmAnimalType>(animal.id));
        case Collection::WILDANIMAL: return LowerName(static_cast<WildAnimalType>(animal.id));
        // Guests go to SetGuest and never get here, so what remains is fish.
        default: return LowerName(static_cast<FishType>(animal.id));
    }
}

}  // namespace

void AlbumEntry::Init(Data::Entry character, Callback tap) {
    character_ = character;
    const CharacterData::Contents& saved = Data::Current().Character(character);
    object().Get<SpriteRenderer>("area").sprite = SpriteManager::GetAlbumArea(character.collection);
    object().Child("hint").SetActive(!saved.reg);
    if (saved.new_reg) Instantiate("Prefab/new", object());
    object().Get<CustomText>("text").SetNumber(saved.level);
    if (character.collection == Collection::CUSTOMER) {
        SetGuest(saved.reg);
    } else {
        SetAnimal(saved.reg);
    }

    TouchEvent& touch = object().Get<TouchEvent>();
    touch.ClickDown.Add(this, [this] { touch_down_wpos = PointerAndList(); });
    // `tap` is copied into the handler, which outlives this call.
    touch.ClickUp.Add(this, [this, tap] {
        if (glm::distance(touch_down_wpos, PointerAndList()) <= LONGEST_TAP) tap();
    });
}

/// Changes when either the pointer or the list moves.
Vec2 AlbumEntry::PointerAndList() const {
    // If the list glides on by 0.1 under a still finger, the sum changes by 0.1. That is over
    // LONGEST_TAP, so the release is not taken for a tap.
    return object().Get<TouchEvent>().param.pos + object().parent()->WorldPosition();
}

void AlbumEntry::SetGuest(bool met) {
    PartsController& human = Instantiate("Prefab/human", object().Child("figure")).Get<PartsController>();
    human.Init(CUSTOMER_STYLES.at(character_.id));
    human.SetSortingOrderAll(CUSTOMER_BASE_ORDER);
    human.Play(FigureMotion::_STAY_1_DOWN, 0, 0);
    if (!met) human.SetColor(BLACK);
    object().Get<Animation>().Play("album_customer");
}

void AlbumEntry::SetAnimal(bool met) {
    Object& animal = Instantiate("Prefab/album_animal", object().Child("figure"));
    if (!met) animal.Get<SpriteRenderer>("sprite").color = BLACK;

    const std::string& name = AnimalName(character_);
    Animator& animator = animal.Get<Animator>();
    // The controller has to be in place before HasState can look for the pose among its states.
    animator.SetController(fmt::format("Animation/{}/{}", LowerName(character_.collection), name));
    // The farm animals and the capybara have a pose of their own for the album.
    if (const std::string pose = name + "_album_1_down"; animator.HasState(pose)) {
        // Leaving here also skips the `album_set` animations below, which go with the ordinary
        // standing pose.
        return Utils::Play(animator, pose);
    }
    Utils::Play(animator, name + "_stay_1_down", 0);
    object().Get<Animation>().Play(character_.collection == Collection::FISH ? "album_set_fish"
                                                                             : "album_set");
}

bool AlbumEntry::ClearNew() {
    // The result tells the caller whether this tap was the one that removed the badge.
    if (!Data::Current().Character(character_).new_reg) return false;
    Data::Current().SetNewRegFlag(character_, false);
    // The badge that Init made from `Prefab/new` is found by this name, so renaming the prefab
    // would break the search.
    Destroy(object().Find("new(Clone)"));
    return true;
}

void AlbumEntry::SetRaised(bool raised) {
    // AlbumPopUp raises the entry in Init and lowers it in Close, with opposite values, so the two
    // calls belong in pairs.
    Utils::SetOrderInLayer(object(), raised ? Data::LAYER_UP : -Data::LAYER_UP);
}

}  // namespace bm
