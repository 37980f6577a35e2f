/*
 * Runs the edit mode from opening to closing, along with the prompts that its menus share. A
 * plot's icon calls in with its plot, `Attend` remembers it and pauses the icons, and `Show` puts
 * up the prompt. OK hands the work to the plot and ends the mode through `OkReset`, while the back
 * key undoes one step at a time. `casher_flag` decides which cancel belongs to an open prompt, so
 * `Attend` must run before `Show`.
 */
#include "farm/casher.h"

#include "core/manager.h"
#include "core/price.h"
#include "engine/draw/renderer.h"
#include "farm/casher/list.h"
#include "farm/facility.h"
#include "presentation/common/button.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/contents_scroller.h"
#include "story/menu.h"
#include "story/office_manager.h"
#include "world/map.h"

namespace bm {
namespace {

/// From this plot on there is no room for a menu below.
constexpr int FIRST_LOW_PLOT = 6;

constexpr Casher::Place DEL_FACILITY_POS{0.15f, -0.5f, 0.5f};
// Both y values are the same, so a tree's prompt takes the same side on every plot.
constexpr Casher::Place DEL_TREE_POS{0.2f, -0.55f, -0.55f};
constexpr Casher::Place DEL_ANIMAL_POS{0.36f, -0.58f, 0.58f};

const auto& Plots() { return Manager::instance->map->facility_list; }
Menu& OfficeMenu() { return *Manager::office->menu; }

void FacilityPauseShopping() {
    for (const auto& plot : Plots()) plot->PauseShoping();
}

void FacilityRestartShopping() {
    for (const auto& plot : Plots()) plot->RestartShoping();
}

void FacilityFinishShopping() {
    for (const auto& plot : Plots()) plot->FinishShoping();
}

bool IsMenu(CasherType flag) {
    using enum CasherType;
    return flag == ADD_ANIMAL || flag == ADD_FACILITY || flag == ADD_TREE;
}

}  // namespace

void Casher::Init() {
    BindMissedTap(object().Child("Pixcel_Black"));
    BindStepBack(object().Child("b_close"));
    OfficeMenu().object().SetActive(false);
    casher_flag = eType::NONE;
    for (const auto& plot : Plots()) plot->Shoping(*this);
}

void Casher::BackKey() {
    // Tested from the innermost step outward: a prompt can stand over the grade chooser, and the
    // chooser stands over the category menu. Another order would close the outer one first.
    if (prompt) {
        CancelPrompt();
    } else if (facility_bg) {
        CancelChooseFacility();
    } else {
        BlackPrefabDestroy();
    }
}

void Casher::SetEnabledContentsScroller(bool enabled) {
    // Prompts that a plot's icon opens have no list behind them, yet they pass through here as
    // well.
    if (!contents_scroller) return;
    contents_scroller->SetEnabled(enabled);
    // A list that is still gliding would carry its prompt off the screen.
    if (!enabled) contents_scroller->StopScroll();
}

void Casher::OpenFacility(Facility& plot) {
    Attend(plot, eType::RELEASE_LAND);
    const auto ok = [this] {
        touch_facility->FixOpenFacility();
        OkReset();
    };
    Show(Prompt::CreateCoinPrompt(Data::Current().coin, Price::OpenFacilityUnlockPrice(plot.my_id),
                                  Manager::instance->object(), {0, 0}, ok, [this] { CancelToIcons(); }));
    Prompt::CreateAddFrame(*prompt);
}

void Casher::DelFacility(Facility& plot, FacilityType type) {
    Attend(plot, eType::DEL_FACILITY);
    w_item_type = FacilityItem::NONE;
    Show(Prompt::CreateTrashPrompt(
        SpriteManager::GetFacilityIcon(type), plot.object(), Inward(DEL_FACILITY_POS),
        [this, type] { DelFacilityOK(type); }, [this] { CancelToIcons(); }));
}

void Casher::DelFacility(Facility& plot, FacilityItem tree) {
    Attend(plot, eType::DEL_TREE);
    w_item_type = tree;
    Show(Prompt::CreateTrashPrompt(
        SpriteManager::GetItemIcon(tree), plot.object(), Inward(DEL_TREE_POS),
        [this, tree] { DelFacilityOK(tree); }, [this] { CancelToIcons(); }));
}

void Casher::DelFacilityOK(auto kind) {
    touch_facility->FixDelFacility(kind);
    OkReset();
}

void Casher::DelAnimal(Facility& plot, FarmAnimalType type) {
    Attend(plot, eType::DEL_ANIMAL);
    Show(Prompt::CreatePresentPrompt(
        type, Price::OpenAnimalReleasePrice(type), plot.object(), Inward(DEL_ANIMAL_POS),
        [this] { DelAnimalOK(); }, [this] { CancelToIcons(); }));
}

void Casher::DelAnimalOK() {
    touch_facility->FixDelAnimal();
    OkReset();
}

void Casher::Attend(Facility& plot, eType what) {
    // This also runs again from within a menu, when a species is tapped or a cage is opened. The
    // plot and the flag are then stored unchanged.
    touch_facility = plot;
    casher_flag = what;
    FacilityPauseShopping();
}

Vec2 Casher::Inward(Place place) const {
    const Facility& plot = *touch_facility;
    // If `plot.Inward()` is -1, the place {0.18, -0.47, 0.48} gives (-0.18, 0.48) for plot 7. A
    // centre plot has no sideways shift at all.
    return {plot.IsCenter() ? 0 : place.x * plot.Inward(),
            plot.my_id < FIRST_LOW_PLOT ? place.below : place.above};
}

void Casher::BindStepBack(Object& outside) {
    Common::BindButton(outside, this, SoundEffect::CANCEL, [this] { BackKey(); });
}

void Casher::BindMissedTap(Object& dimmer) {
    Common::BindButton(dimmer, this, SoundEffect::NONE, [this] {
        // With nothing open, `BackKey` would go on to leave the mode, so it must not be reached.
        // The button is bound without a sound for the same reason, and the sound is played only
        // past this line.
        if (!casher_bg && !animal_sub_list && !facility_bg && !prompt) return;
        Manager::sound->PlaySe(SoundEffect::CANCEL);
        BackKey();
    });
}

void Casher::Show(Prompt& question) {
    prompt = question;
    SetEnabledContentsScroller(false);

    // The preview on the plot, the picked entry and the player's coins stay bright.
    Object& dimmer = question.object().Child("dimmer");
    dimmer.renderer()->order = Facility::SELECT_ORDER - 1;
    // A tap beside the prompt goes to `BackKey`, which finds `prompt` set and cancels it.
    BindStepBack(dimmer);
}

void Casher::Offer(Object& entry, Vec2 offset, int price, Callback ok, Callback cancel) {
    // Remembered so that `DestroyPromptObj` can give the entry its order back. After an OK there
    // is no need, as the list goes too.
    offered = entry;
    CasherList::ChangeOrderInLayer(entry);
    Show(Prompt::CreateCoinPrompt(Data::Current().coin, price, entry, offset, std::move(ok),
                                  std::move(cancel)));
}

void Casher::Pay(int price) { Data::Current().SetCoinCount(Data::Current().coin - price); }

void Casher::CancelPrompt() {
    // The add kinds have a preview on the plot to take back, found by the `w_` field stored when
    // the entry was tapped. The others changed nothing yet, so they only return to the icons.
    switch (casher_flag) {
        case eType::ADD_ANIMAL: return AddAnimalCancel();
        case eType::ADD_FACILITY: return AddFacilityCancel(w_type);
        case eType::ADD_TREE: return AddFacilityCancel(w_item_type);
        case eType::DEL_ANIMAL:
        case eType::DEL_FACILITY:
        case eType::DEL_TREE:
        case eType::RELEASE_LAND: return CancelToIcons();
        // A prompt is never open without one of the above.
        case eType::NONE:
        case eType::MAX: return prompt->ClickCancel();
    }
}

void Casher::CancelToIcons() {
    DestroyPromptObj();
    CloseMenus();
}

void Casher::DestroyPromptObj() {
    Destroy(prompt);
    // Empty for prompts that come from a plot's icon or a cage, hence the test. The exchange also
    // keeps a later prompt from lowering this entry again.
    if (const Ref<Object> entry = std::exchange(offered, nullptr)) CasherList::ResetOrderInLayer(*entry);
    SetEnabledContentsScroller(true);
}

void Casher::CloseMenus() {
    // An open grade chooser hangs below `casher_bg` and goes with it.
    Destroy(casher_bg);
    Destroy(animal_sub_list);
    FacilityRestartShopping();
}

void Casher::OkReset() {
    Destroy(prompt);
    Destroy(casher_bg);
    Destroy(animal_sub_list);
    FacilityFinishShopping();
    // This retires the component's own object, so it comes after all use of its fields. The lines
    // below need only the office menu.
    Destroy(object());
    OfficeMenu().menu_flag = Menu::eMENU::MENU;
    OfficeMenu().CloseMenu(true);
}

void Casher::BlackPrefabDestroy() {
    // Out of an add menu, back to the icons; from the icons, out of the mode.
    if (IsMenu(casher_flag)) {
        CloseMenus();
        casher_flag = eType::NONE;
        return;
    }
    FacilityFinishShopping();
    OfficeMenu().CloseMenu(false);
}

}  // namespace bm
