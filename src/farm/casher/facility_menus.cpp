/*
 * Builds the menus for putting up a facility or a tree. A facility takes two steps, a category
 * icon and then its grades in `facility_bg`, while trees are listed at once in `casher_bg`. Both
 * ways meet in `OfferFacility`, which opens the coin prompt and has the plot preview the choice.
 * OK fixes it and pays; Cancel takes the preview back and leaves the menu open. The last choice
 * stays in `w_type` or `w_item_type`, where `CancelPrompt` finds it for the back key.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/price.h"
#include "core/utils.h"
#include "engine/draw/renderer.h"
#include "farm/casher.h"
#include "farm/casher/list.h"
#include "farm/facility.h"
#include "presentation/common/button.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/contents_scroller.h"

namespace bm {
namespace {

constexpr Casher::Place MENU_POS{0.2f, -0.4f, 0.38f};
constexpr Casher::Place CHOOSER_POS{0.6f, -0.47f, 0.47f};
constexpr Casher::Place GRADE_PROMPT_POS{0, -0.48f, 0.48f};
// The y is the same for both kinds of plot, so the tree list never changes sides.
constexpr Casher::Place TREE_LIST_POS{0.2f, -0.4f, -0.4f};
constexpr float TREE_PROMPT_Y = -0.53f;  ///< Clear of the trees' cards.
constexpr float GRADE_STEP = 0.75f, TREE_STEP = 0.35f;
constexpr int MOST_GRADES = 3;

/// Shows on an entry the very thing that would stand on the plot; as a silhouette below its level.
/// Says whether it can be bought.
bool SetPicture(Object& entry, const std::string& kind, int need_level) {
    Object& picture = Utils::Load("Prefab/facility_" + kind, entry.Child("contents/picture"));
    // The card's order for every layer, so they are stacked by depth instead.
    const int order = entry.Get<SpriteRenderer>("contents/area").order + 1;
    // The exchange gives back a part's old order while storing the shared one, so order 3 becomes
    // a depth of -0.003. Parts of equal order end up at equal depth.
    picture.ForEachDescendant([order](Object& part) {
        if (!part.renderer()) return;
        part.position.z = -0.001f * static_cast<float>(std::exchange(part.renderer()->order, order));
    });

    // Callers bind no tap when this gives false, so an entry below its level shows its lock and
    // does not react.
    if (Data::Current().level >= need_level) return true;
    CasherList::ControlSpriteColor(picture);
    CasherList::SetLockIconMini(entry, need_level);
    return false;
}

constexpr float ICON_PITCH = 0.16f;
/// The net's eight species take two rows.
constexpr int LONGEST_ROW = 5;

Vec2 SetBalloonSize(const SpriteRenderer& balloon, int count) {
    // One picture gets a width of 0.3, three get 0.54, and eight get 0.72 at twice the height. The
    // height is read from the template, so the size must not have been set before.
    const float height = balloon.size->y;
    if (count > LONGEST_ROW) return {0.72f, 2 * height};
    return {count == 1 ? 0.3f : 0.18f * count, height};
}

/// A long balloon reaches towards the middle of the chooser, and a tall one upward.
Vec2 SetBallonLocalPos(const Object& icons, int count) {
    if (count > LONGEST_ROW) return {0.8f, 0.565f};
    // The halving is done in whole numbers: five icons shift by 2 * 0.16 = 0.32, which brings the
    // last one to where the middle was. One icon does not shift, and an even count shifts by half
    // a pitch.
    return Vec2(icons.position) - Vec2(count % 2 == 1 ? count / 2 * ICON_PITCH : 0.08f, 0);
}

Vec2 SetIconPos(int index, int count) {
    const bool two_rows = count > LONGEST_ROW;
    // Two rows need an even count. Of eight, index 5 falls in column 1 of the lower row, at x = (1
    // - 1.5) * 0.16 = -0.08 and y = -0.09.
    const int columns = two_rows ? count / 2 : count;
    const float y = !two_rows ? 0 : index < columns ? 0.09f : -0.09f;
    return {(index % columns - (columns - 1) / 2.0f) * ICON_PITCH, y};
}

/// The balloon that tells who lives in a kind of facility, or that it is for fishing.
void SetSpeciesBalloon(Object& icons, FacilityPrefix kind) {
    std::vector<const Sprite*> pictures = Facility::GetAnimalIconList(kind);
    if (pictures.empty()) pictures = {SpriteManager::GetCasherFishing(Data::Current().main_type)};
    const int count = static_cast<int>(pictures.size());

    SpriteRenderer& balloon = icons.Get<SpriteRenderer>("balloon");
    balloon.size = SetBalloonSize(balloon, count);
    // Uses the new height, so that the tail meets the lower edge of a tall balloon too.
    icons.Child("tail").position.y -= balloon.size->y / 2;
    icons.SetPosition(SetBallonLocalPos(icons, count));
    const float room = count == 1 ? 0.2f : ICON_PITCH;
    for (int i = 0; i < count; ++i) {
        Object& icon = Instantiate("Prefab/cash_icon", icons);
        SpriteRenderer& picture = icon.Get<SpriteRenderer>();
        picture.sprite = pictures[i];
        const Vec2 extent = picture.LocalBounds().Size();
        // With `room` among the candidates a picture is only ever shrunk: an extent of 0.32 in a
        // room of 0.16 gives 0.5, and one of 0.1 gives 1. It also keeps the divisor above zero for
        // an empty picture.
        icon.scale = Vec2(room / std::max({extent.x, extent.y, room}));
        icon.SetPosition(SetIconPos(i, count));
    }
}

}  // namespace

void Casher::AddFacility(Facility& plot, std::span<const FacilityType> kinds) {
    Attend(plot, eType::ADD_FACILITY);
    casher_bg = Instantiate(Utils::FarmPrefab("cash_add_facility"), plot.object());
    casher_bg->SetPosition(Inward(MENU_POS));

    int number = 0;
    for (const FacilityType kind : kinds) {
        // The names count from 1, and the menu must have an icon for each of `kinds`.
        Object& icon = casher_bg->Child(fmt::format("content/icon{}", ++number));
        icon.Get<SpriteRenderer>("contents/sprite").sprite = SpriteManager::GetFacilityIcon(kind);
        Common::BindButton(icon, this, SoundEffect::CLICK,
                           [this, &icon, kind] { ChooseFacility(icon, Facility::TypeToPrefix(kind)); });
    }
}

void Casher::ChooseFacility(Object& icon, FacilityPrefix kind) {
    // Compared before `CancelChooseFacility` empties `picked`. A second tap on the same category
    // thus only closes its chooser.
    const bool again = picked.get() == &icon;
    CancelChooseFacility();
    if (again) return;
    picked = icon;
    CasherList::ChangeOrderInLayer(icon);

    facility_bg = Instantiate(Utils::FarmPrefab("cash_choose_facility"), *casher_bg);
    facility_bg->SetPosition(Inward(CHOOSER_POS));
    BindStepBack(facility_bg->Child("black_wall"));

    // Locked grades are counted too and keep their place. After the loop this is the number of
    // grades: with two, the content moves by 0.75 * 1 / 2 = 0.375.
    int index = 0;
    for (const FacilityType grade : Facility::type_list[kind]) {
        Object& entry =
            CasherList::AddEntry(*facility_bg, "Prefab/facility_touch", "touch_", index++, GRADE_STEP);
        if (!SetPicture(entry, LowerName(grade), Price::OpenFacilityBuyUnlockLevel(grade))) continue;
        Common::BindButton(entry, this, SoundEffect::CLICK, {});
        CasherList::BindTap(entry, this, [this, &entry, grade] { TouchSmallCategory(entry, grade); });
    }
    // A fishing spot has only two grades, which go in the middle.
    facility_bg->Child("content").position.x = GRADE_STEP * static_cast<float>(MOST_GRADES - index) / 2;
    contents_scroller = CasherList::Finish(*facility_bg);

    Object& icons = facility_bg->Child("icons");
    SetSpeciesBalloon(icons, kind);
    // Must follow `SetSpeciesBalloon`, which places the balloon for one side only. A factor of -1
    // turns an x of 0.8 into -0.8.
    icons.position.x *= touch_facility->Inward();
}

void Casher::CancelChooseFacility() {
    Destroy(facility_bg);
    // `ChooseFacility` calls this also when no chooser is open yet, and then there is no icon to
    // reset.
    if (const Ref<Object> icon = std::exchange(picked, nullptr)) CasherList::ResetOrderInLayer(*icon);
}

void Casher::TouchSmallCategory(Object& entry, FacilityType grade) {
    // The prompt's own Cancel carries the grade in its callback, but the back key has only this
    // field to go by.
    w_type = grade;
    OfferFacility(entry, Inward(GRADE_PROMPT_POS), grade, Price::OpenFacilityPrice(grade));
}

void Casher::AddFacility(Facility& plot, std::span<const FacilityItem> trees) {
    Attend(plot, eType::ADD_TREE);
    casher_bg = Instantiate(Utils::FarmPrefab("cash_add_item"), plot.object());
    casher_bg->SetPosition(Inward(TREE_LIST_POS));

    int index = 0;
    for (const FacilityItem tree : trees) {
        Object& entry =
            CasherList::AddEntry(*casher_bg, "Prefab/facility_item_area", "tree_", index++, TREE_STEP);
        if (!SetPicture(entry, LowerName(tree), Price::OpenFacilityItemBuyUnlockLevel(tree))) continue;
        Common::BindButton(entry, this, SoundEffect::CLICK,
                           [this, &entry, tree] { ChooseFacilityItem(entry, tree); });
    }
    contents_scroller = CasherList::Finish(*casher_bg);
}

void Casher::ChooseFacilityItem(Object& entry, FacilityItem tree) {
    w_item_type = tree;
    // The prompt hangs on the entry, so the negated x brings it back to the content's origin: an
    // entry at 0.7 gets an offset of -0.7.
    OfferFacility(entry, {-entry.position.x, TREE_PROMPT_Y}, tree, Price::OpenFacilityItemPrice(tree));
}

void Casher::OfferFacility(Object& entry, Vec2 offset, auto kind, int price) {
    // The type of `kind`, a grade or a tree, picks the matching `AddFacilityCancel`.
    Offer(
        entry, offset, price, [this, kind, price] { AddFacilityOK(kind, price); },
        [this, kind] { AddFacilityCancel(kind); });
    touch_facility->SelectFacility(kind);
}

void Casher::AddFacilityOK(auto kind, int price) {
    // Here the price is taken at once, unlike an animal's. `OkReset` comes last, as it ends the
    // mode and this component with it.
    touch_facility->FixFacility(kind);
    Pay(price);
    OkReset();
}

void Casher::AddFacilityCancel(FacilityType grade) {
    touch_facility->CancelFacility(grade);
    DestroyPromptObj();
}

void Casher::AddFacilityCancel(FacilityItem tree) {
    touch_facility->CancelFacility(tree);
    DestroyPromptObj();
}

}  // namespace bm
