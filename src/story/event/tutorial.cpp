// The real game does the work. Each step lets only one thing be touched, points at it, and waits for what the
// touch brings about.

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "farm/casher.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "presentation/touch/touch_manager.h"
#include "story/event.h"
#include "story/event/tutorial_plot.h"
#include "story/menu.h"
#include "story/office_manager.h"
#include "world/figure/parts_controller.h"
#include "world/main_character.h"

namespace bm {
namespace {

using enum StoryState;

constexpr ConditionCategory FACILITY = ConditionCategory::FACILITY;
constexpr ConditionCategory FARMANIMAL = ConditionCategory::FARMANIMAL;

// What the edit mode and the build put under the plot.
constexpr std::string_view FACILITY_CATEGORY = "cash_add_facility(Clone)/content/icon1";
// This list hangs inside the category list, so the path leads nowhere until a category has been
// chosen.
constexpr std::string_view CASHER_ADD_FACILITY_TOUCH_NAME =
    "cash_add_facility(Clone)/cash_choose_facility(Clone)/content/touch_0";
constexpr std::string_view ANIMAL_CATEGORY = "cash_add_sub_animal/icon_0";
constexpr std::string_view CASHER_ADD_ANIMAL_TOUCH_NAME = "cash_add_animal(Clone)/content/character_0";
constexpr std::string_view BUY_PROMPT_OK = "buy_prompt(Clone)/bg/icon_ok";
constexpr std::string_view PRESENT_BOX = "present_video(Clone)";

constexpr Vec2 GRANPA_POS{-0.35f, 1.04f};

MainCharacter& Farmer() { return *Manager::instance->main; }
Object& Office() { return Manager::office->home->object(); }

// Null as long as nothing hangs at that path. The steps ask again on each update and take a null
// to mean "not yet".
Ref<Object> OnPlot(std::string_view path) { return TutorialPlot().object().Find(path); }

// The prompt hangs under the entry that was touched, so this is null both before the list exists
// and before the prompt has opened.
Ref<Object> OkButtonOf(std::string_view entry) {
    const Ref<Object> chosen = OnPlot(entry);
    return chosen ? chosen->Find(BUY_PROMPT_OK) : nullptr;
}

// Turns a missing icon into a null object, which OnTutorialCommon takes as a reason to wait.
Ref<Object> EditIcon(ConditionCategory category) {
    const Facility::IconIfo* icon = TutorialPlot().GetIconInfo(category);
    return icon ? &icon->touch->object() : nullptr;
}

/// The entry of a list that has taken the place of the plot's icon.
Ref<Object> ListEntry(ConditionCategory category, std::string_view path) {
    // While the icon is still on the plot this gives null, even if something can already be found
    // at the path. The step therefore can't move on before the list has replaced the icon.
    return EditIcon(category) ? nullptr : OnPlot(path);
}

}  // namespace

// Takes over the stage that BeginScene has set. The old farmer stays, since he acts in later
// steps, while the skip button, the newcomer and the iris go. The camera gets its saved mask back,
// because the tutorial is played on the real farm and not on the event layer alone.
void Event::StartTutorial() {
    granpa->object().SetPosition(GRANPA_POS);
    Destroy(skip);
    Destroy(main.controller);
    Destroy(HollowedCamera);
    MainCamera().culling_mask = CULLING_MASK;

    std::vector<Ref<TouchEvent>> plot_and_tufts;
    Utils::SetComponentList(TutorialPlot().object(), plot_and_tufts);
    // Whatever can be touched on the plot is allowed at once here. The later steps allow their one
    // target through OnTutorialCommon.
    for (const Ref<TouchEvent>& touch : plot_and_tufts) tm->AddSpecific(touch);
    Farmer().EventTutorialGrassCut();
    state = TUTORIAL_GRASS_CUT;
    CreateTutorialNotice(state);
    Manager::sound->SetVolumeBgm(1);
    Manager::sound->PlayBgm(Music::MENU);
}

// The state names the step being waited on, and its handler checks on each update whether the game
// has got there. A handler that finds nothing yet just returns and is asked again. A new step
// needs both a state and a case here, or the tutorial stands still in it.
void Event::Update(float) {
    switch (state) {
        case TUTORIAL_GRASS_CUT: return OnTutorialGrassCut();
        case TUTORIAL_OFFICE_FACILITY: return OnTutorialOfficeFacility();
        case TUTORIAL_CASHER_FACILITY: return OnTutorialCasherFacility();
        case TUTORIAL_SELECT_FACILITY_CATEGORY: return OnTutorialFacilityCategory();
        case TUTORIAL_SELECT_FACILITY: return OnTutorialFacility();
        case TUTORIAL_FAILICY_OK: return OnTutorialFacilityOK();
        case TUTORIAL_CONSTRUCT: return OnTutorialConstruct();
        case TUTORIAL_PRESENT_BOX: return OnTutorialPresentBox();
        case TUTORIAL_FIX_CONSTRUCT: return OnTutorialFixConstruct();
        case TUTORIAL_FIX_FACILITY: return OnTutorialFixFacility();
        case TUTORIAL_OFFICE_ANIMAL: return OnTutorialOfficeAnimal();
        case TUTORIAL_CASHER_ANIMAL: return OnTutorialCasherAnimal();
        case TUTORIAL_SELECT_ANIMAL_CATEGORY: return OnTutorialCasherAnimalCategory();
        case TUTORIAL_SELECT_ANIMAL: return OnTutorialAnimal();
        case TUTORIAL_ANIMAL_OK: return OnTutorialAnimalOK();
        case TUTORIAL_ANIMAL_COME: return OnTutorialAnimalCome();
        case TUTORIAL_HARVEST: return OnTutorialHarvest();
        case TUTORIAL_STORE: return OnTutorialStore();
        case OPENING_FINISH: return OnOpeningFinish();
        default: return;
    }
}

/// Once the target is there, goes on to the step in which it is the thing to touch.
bool Event::OnTutorialCommon(Ref<Object> target, eState next) {
    // With no target nothing changes, neither the whitelist nor the state, so the same step is
    // tried again on the next update.
    if (!target) return false;
    // The earlier target has to come off the whitelist first, or it could still be touched during
    // the next step.
    tm->ClearSpecific();
    tm->AddSpecific(target->Get<TouchEvent>());
    state = next;
    PlaceNotice();
    return true;
}

void Event::PointAtEditButton(eState next) {
    const Ref<Menu> menu = Manager::office->menu;
    if (!menu) return;
    OnTutorialCommon(menu->GetCasherIcon().object(), next);
    // Has to follow OnTutorialCommon, which clears the whitelist and would take this entry off
    // again.
    menu->AddTutorialPrivacyPolicy(*tm);
}

void Event::OnTutorialGrassCut() {
    // The plot turns EMPTY once the grass is gone, and until then the step waits.
    if (TutorialPlot().state != FacilityState::EMPTY) return;
    TutorialPlot().PausePlant();
    Farmer().EventTutorialGrassCut();
    OnTutorialCommon(Office(), TUTORIAL_OFFICE_FACILITY);
}

void Event::OnTutorialOfficeFacility() { PointAtEditButton(TUTORIAL_CASHER_FACILITY); }

void Event::OnTutorialCasherFacility() {
    OnTutorialCommon(EditIcon(FACILITY), TUTORIAL_SELECT_FACILITY_CATEGORY);
}

void Event::OnTutorialFacilityCategory() {
    OnTutorialCommon(ListEntry(FACILITY, FACILITY_CATEGORY), TUTORIAL_SELECT_FACILITY);
}

void Event::OnTutorialFacility() {
    OnTutorialCommon(OnPlot(CASHER_ADD_FACILITY_TOUCH_NAME), TUTORIAL_FAILICY_OK);
}

void Event::OnTutorialFacilityOK() {
    OnTutorialCommon(OkButtonOf(CASHER_ADD_FACILITY_TOUCH_NAME), TUTORIAL_CONSTRUCT);
}

/// The old farmer tires of waiting for the build, and thinks of a present that ends it.
void Event::OnTutorialConstruct() {
    // Looks first whether the build is already over. If it is, the plot is in FIX and the state
    // has moved on, so the check below returns before any thinking starts.
    OnTutorialFixConstruct();
    // An active sequence means he is already thinking. Without this check each update would start
    // the scene over.
    if (TutorialPlot().state != FacilityState::CONSTRUCT || seq.IsActive()) return;
    notice->object().SetActive(false);
    seq = Sequence(this);
    // Times count from the start of the wait: the clock bubble comes at 2 seconds and shrinks away
    // from 4, the present follows at 5, and at 6 the box is put on the plot. The state changes
    // only with that last entry, so until then this handler keeps running.
    seq.Insert(2, [this] { Think("Prefab/feel_clock", "granpa_1_clock_1_down"); });
    seq.Insert(4, [this] { feels->Play("op_appear", -1, 1); });
    seq.Insert(5, [this] { Think("Prefab/feel_present", "granpa_1_stay_1_down"); });
    seq.Insert(6, [this] {
        Destroy(feels);
        TutorialPlot().SetPresentConstructBox();
        state = TUTORIAL_PRESENT_BOX;
    });
}

void Event::Think(std::string_view bubble, std::string_view pose) {
    Utils::Play(*granpa, pose);
    // One bubble at a time: the former one goes before its successor takes over the reference.
    Destroy(feels);
    feels = Instantiate(bubble, granpa->object()).Get<Animation>();
    feels->Play();
}

void Event::OnTutorialPresentBox() {
    // If the box is there and the build has ended as well, both calls act in the same update. The
    // second one then has the last word, and the step goes straight on to TUTORIAL_FIX_FACILITY.
    OnTutorialCommon(OnPlot(PRESENT_BOX), TUTORIAL_FIX_CONSTRUCT);
    OnTutorialFixConstruct();
}

/// The build runs on the wall clock, so it may also end before the present has been opened or even offered.
void Event::OnTutorialFixConstruct() {
    // Three steps call this: the wait for the build, the offer of the present, and the wait after
    // it. Whichever is current when the plot reaches FIX, the tutorial continues from the same
    // place.
    if (TutorialPlot().state != FacilityState::FIX) return;
    // The entries still to come have to be dropped. Otherwise a build that ends at 3 seconds would
    // be followed by the present bubble at 5, and at 6 the state would be set back to
    // TUTORIAL_PRESENT_BOX.
    seq.Kill();
    Destroy(feels);
    Utils::Play(*granpa, "granpa_1_stay_2_down");
    TutorialPlot().RemovePresentBox();
    Farmer().EventTutorialGrassCut();
    OnTutorialCommon(TutorialPlot().object(), TUTORIAL_FIX_FACILITY);
}

void Event::OnTutorialFixFacility() {
    // The touch on the plot shows as its change from FIX to ACTIVE. From here the way through the
    // office is taken a second time, now for an animal.
    if (TutorialPlot().state != FacilityState::ACTIVE) return;
    Utils::Play(*granpa, "granpa_1_stay_1_down");
    OnTutorialCommon(Office(), TUTORIAL_OFFICE_ANIMAL);
}

void Event::OnTutorialOfficeAnimal() { PointAtEditButton(TUTORIAL_CASHER_ANIMAL); }

void Event::OnTutorialCasherAnimal() {
    OnTutorialCommon(EditIcon(FARMANIMAL), TUTORIAL_SELECT_ANIMAL_CATEGORY);
}

void Event::OnTutorialCasherAnimalCategory() {
    OnTutorialCommon(ListEntry(FARMANIMAL, ANIMAL_CATEGORY), TUTORIAL_SELECT_ANIMAL);
}

void Event::OnTutorialAnimal() {
    if (!OnTutorialCommon(ListEntry(FARMANIMAL, CASHER_ADD_ANIMAL_TOUCH_NAME), TUTORIAL_ANIMAL_OK)) return;
    // Reached once, in the update that finds the entry. From then on the list can't be scrolled,
    // so the entry stays under the notice that points at it.
    Manager::office->menu->casher->SetEnabledContentsScroller(false);
}

void Event::OnTutorialAnimalOK() {
    OnTutorialCommon(OkButtonOf(CASHER_ADD_ANIMAL_TOUCH_NAME), TUTORIAL_ANIMAL_COME);
}

void Event::OnTutorialAnimalCome() {
    // Once the prompt has closed there is nothing left to touch, so the notice is hidden until the
    // animal arrives.
    if (!OkButtonOf(CASHER_ADD_ANIMAL_TOUCH_NAME)) notice->object().SetActive(false);
    // The animal list must have a first entry, and a null one means that the animal has not come
    // yet.
    if (const Ref<FarmAnimal> animal = TutorialPlot().animal_info.animals.front()) {
        OnTutorialCommon(animal->object(), TUTORIAL_HARVEST);
    }
}

}  // namespace bm
