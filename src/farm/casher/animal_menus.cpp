/*
 * Builds the menus for buying an animal: a pasture's species icons, the list of kinds, and a coin
 * prompt on the tapped entry. An entry is for sale only if its level is reached and no closed cage
 * holds it. While the prompt is open the plot previews the kind; OK fixes it there and Cancel
 * takes it back. `Attend` comes first in both `AddAnimal` methods, because `Inward` reads the plot
 * that it stores.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/draw/renderer.h"
#include "farm/casher.h"
#include "farm/casher/list.h"
#include "farm/facility.h"
#include "presentation/common/button.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/contents_scroller.h"

namespace bm {
namespace {

using Place = Casher::Place;
constexpr Place SPECIES_PLACE{0.35f, -0.3f, 0.38f};
constexpr Place LIST_PLACE{0.7f, -0.47f, 0.48f};
constexpr Place LIST_PLACE_BEYOND_SPECIES{0.7f, -0.73f, 0.82f};
constexpr Place PROMPT_PLACE{0.18f, -0.47f, 0.48f};
constexpr float SPECIES_LEFT = -0.52f, SPECIES_STEP = 0.26f, SPECIES_Z = -20;

/// From one entry to the next, given the cages that they are in.
float Step(FarmAnimalLock before, FarmAnimalLock next) {
    // Entering a cage takes more room than staying on one side of its bars: free to free is 0.35,
    // free to caged 0.46, and one cage straight to another 0.54. Leaving a cage for a free place
    // takes 0.4.
    const bool leaves = before != FarmAnimalLock::NONE, enters = next != FarmAnimalLock::NONE;
    if (before == next) return enters ? 0.3f : 0.35f;
    if (enters) return leaves ? 0.54f : 0.46f;
    return 0.4f;
}

/// Puts a kind's album pose on an entry, as large as its card allows, standing on the card's floor.
void SetCasherAnimal(Object& contents, FarmAnimalType kind) {
    constexpr Vec2 ROOM{0.29f, 0.3f};
    constexpr float LARGEST = 1.2f, FLOOR = -0.14f;
    Animator& animator = contents.Get<Animator>();
    animator.SetController("Animation/farmanimal/" + LowerName(kind));
    Utils::Play(animator, LowerName(kind) + "_album_1_down");

    Object& sprite = contents.Child("sprite");
    const Rect bounds = sprite.Get<SpriteRenderer>().LocalBounds();
    const Vec2 fit = ROOM / bounds.Size();
    // The tighter side decides: bounds of 0.58 by 0.5 fit at 0.5 and 0.6, so the scale is 0.5. A
    // tiny sprite stops at `LARGEST`.
    const float scale = std::min({fit.x, fit.y, LARGEST});
    // Makes up for bounds that are not centred on the sprite's origin. At scale 0.5 with a lower
    // edge of -0.2, y is -0.14 + 0.1 = -0.04, which puts that edge on the floor.
    const Vec2 feet{-bounds.Center().x * scale, FLOOR - bounds.min.y * scale};
    sprite.scale = Vec2(scale);
    sprite.SetPosition(feet);

    // The pose sets the shadow's scale to the animal's girth, so its size takes the rest.
    Object& shadow = contents.Child("shadow");
    shadow.SetPosition(feet);
    SpriteRenderer& blot = shadow.Get<SpriteRenderer>();
    if (blot.sprite) blot.size = blot.sprite->bounds.Size() * scale;
}

}  // namespace

void Casher::AddAnimal(Facility& plot) {
    Attend(plot, eType::ADD_ANIMAL);
    animal_sub_list = Utils::Load("Prefab/cash_add_sub_animal", plot.object());
    animal_sub_list->SetPosition(Inward(SPECIES_PLACE));

    int index = 0;
    for (const FarmAnimalPrefix species : Facility::facility_animal_prefix[FacilityPrefix::GRAZE]) {
        Object& icon = Instantiate("Prefab/animal_icon", *animal_sub_list);
        icon.name = fmt::format("icon_{}", index);
        // Icon 0 stands at -0.52 and icon 2 at 0, so five icons are centred on the row.
        icon.position = {SPECIES_LEFT + SPECIES_STEP * static_cast<float>(index), 0, SPECIES_Z};
        icon.Get<SpriteRenderer>("contents/sprite").sprite = SpriteManager::GetGrazeAnimal(index++);
        Common::BindButton(icon, this, SoundEffect::CLICK, [this, &icon, species] {
            // The icon picked before goes back to its own order first. A second tap on the same
            // icon lowers it, raises it again and rebuilds the list.
            if (picked) CasherList::ResetOrderInLayer(*picked);
            picked = icon;
            CasherList::ChangeOrderInLayer(icon);
            AddAnimal(*touch_facility, Facility::CreateSelectAnimalList(species));
        });
    }
}

void Casher::AddAnimal(Facility& plot, const std::vector<FarmAnimalType>& kinds) {
    Attend(plot, eType::ADD_ANIMAL);
    // A list is already open when another species is tapped or a cage has just been unlocked.
    Destroy(casher_bg);
    casher_bg = Instantiate(Utils::FarmPrefab("cash_add_animal"), plot.object());
    casher_bg->SetPosition(Inward(animal_sub_list ? LIST_PLACE_BEYOND_SPECIES : LIST_PLACE));

    FarmAnimalLock cage = FarmAnimalLock::NONE;
    float cage_x = 0;
    for (int i = 0; i < std::ssize(kinds); ++i) {
        // Stores this entry's cage and gives back the former one's, so `Step` sees both. The first
        // entry has NONE before it.
        const FarmAnimalLock before = std::exchange(cage, CageOf(kinds[i]));
        Object& entry =
            CasherList::AddEntry(*casher_bg, "Prefab/cacher_animal", "character_", i, Step(before, cage));
        const bool caged = cage != FarmAnimalLock::NONE;
        SetContents(entry, kinds[i], caged);

        // Remembers where a cage begins. For a free kind and then two of one cage, x is taken at
        // the second entry and the cage is drawn at the third.
        if (cage != before) cage_x = entry.position.x;
        // The test for the end of the list comes first, so `kinds[i + 1]` is read only where it
        // exists.
        const bool last_of_cage = caged && (i + 1 == std::ssize(kinds) || CageOf(kinds[i + 1]) != cage);
        if (last_of_cage) SetLockAnimal(*entry.parent(), cage, cage_x, entry.position.x);
    }
    contents_scroller = CasherList::Finish(*casher_bg);
}

void Casher::SetContents(Object& entry, FarmAnimalType kind, bool caged) {
    Object& contents = entry.Child("contents");
    SetCasherAnimal(contents, kind);

    const int need_level = Price::OpenFarmAnimalLevel(kind);
    const bool reached = Data::Current().level >= need_level;
    // A closed cage withholds its animals even from a player whose level would do for them.
    const bool for_sale = !caged && reached;
    contents.Get<CustomText>("level_text").SetNumber(need_level);
    contents.Child("level_text").SetActive(!reached);
    contents.Get<SpriteRenderer>("hint").enabled = !reached;
    contents.Child("text").SetActive(false);
    if (!for_sale) {
        CasherList::ControlSpriteColor(contents.Child("sprite"));
        CasherList::ControlSpriteColor(contents.Child("shadow"));
    }
    // A cage tells its own level.
    if (!reached && !caged) CasherList::SetLockIconMini(entry, need_level);
    contents.Child("area").SetActive(!caged);

    // The button gets no action of its own; the tap bound below does the work.
    Common::BindButton(entry, this, SoundEffect::CLICK, {});
    CasherList::BindTap(entry, this, [this, &entry, kind, for_sale] {
        if (!CasherList::IsInWindow(*casher_bg, entry)) return;
        if (!for_sale) return Utils::Play(entry.Get<Animation>(), "PushIconDenyAnimal");
        TouchUpCasherAnimal(entry, kind);
    });
}

void Casher::TouchUpCasherAnimal(Object& entry, FarmAnimalType kind) {
    // At the end of the list that is next to the screen's edge, the prompt moves in a little.
    const float x = entry.parent()->position.x + entry.position.x;
    // The content's offset plus the entry's own x: -0.5 and 1.4 give 0.9, past 0.89, so in the
    // right column the prompt keeps its sideways shift. Otherwise the factor 0 leaves only the y.
    const bool at_edge = touch_facility->IsRightColumn() ? x > 0.89f : x < -0.45f;
    const Vec2 offset = Inward(PROMPT_PLACE) * Vec2{at_edge ? 1 : 0, 1};
    // Must be a real kind before the prompt opens, since `AddAnimalCancel` takes NONE for a cage's
    // prompt.
    w_animal_type = kind;

    Offer(
        entry, offset, Price::OpenFarmAnimalPrice(kind), [this, kind] { AddAnimalOK(kind); },
        [this] { AddAnimalCancel(); });
    touch_facility->SelectAnimal(kind);
}

// The plot takes the price, when the bus delivers.
void Casher::AddAnimalOK(FarmAnimalType kind) {
    touch_facility->FixAnimal(kind);
    OkReset();
}

void Casher::AddAnimalCancel() {
    // A cage's prompt also opens under `ADD_ANIMAL`, so the back key leads here for it too. The
    // plot then has no preview to take back.
    if (w_animal_type == FarmAnimalType::NONE) return RemoveLockCancel();
    touch_facility->CancelAnimal();
    DestroyPromptObj();
}

}  // namespace bm
