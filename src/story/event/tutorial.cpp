// The real game does the work. Each step lets only one thing be touched, points at it, and waits for what the
// touch brings about.

#include "core/manager.h"
#include "core/ticks.h"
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
#include "story/event/storyboard.h"
#include "story/menu.h"
#include "story/office_manager.h"
#include "world/main_character.h"
#include "world/map.h"

namespace bm {
namespace {

using enum StoryState;

// What the edit mode and the build put under the plot.
constexpr std::string_view FACILITY_CATEGORY = "cash_add_facility(Clone)/content/icon1";
constexpr std::string_view FIRST_FACILITY = "cash_add_facility(Clone)/cash_choose_facility(Clone)/content/touch_0";
constexpr std::string_view ANIMAL_CATEGORY = "cash_add_sub_animal/icon_0";
constexpr std::string_view FIRST_ANIMAL = "cash_add_animal(Clone)/content/character_0";
constexpr std::string_view BUY_PROMPT_OK = "buy_prompt(Clone)/bg/icon_ok";
constexpr std::string_view PRESENT_BOX = "present_video(Clone)";

constexpr Vec2 GRANPA_POS{-0.35f, 1.04f};
constexpr int FIRST_SHOPPER_DELAY = 2;

Facility& Plot() { return *Manager::instance->map->facility_list.front(); }
MainCharacter& Farmer() { return *Manager::instance->main; }
Object& Office() { return Manager::office->home->object(); }

Ref<Object> OnPlot(std::string_view path) { return Plot().object().Find(path); }

Ref<Object> OkButtonOf(std::string_view entry) {
    const Ref<Object> chosen = OnPlot(entry);
    return chosen ? chosen->Find(BUY_PROMPT_OK) : nullptr;
}

Ref<Object> EditIcon(ConditionCategory category) {
    const Facility::IconIfo* icon = Plot().GetIconInfo(category);
    return icon ? &icon->touch->object() : nullptr;
}

/// The entry of a list that has taken the place of the plot's icon.
Ref<Object> ListEntry(ConditionCategory category, std::string_view path) {
    return EditIcon(category) ? nullptr : OnPlot(path);
}

}  // namespace

void Event::StartTutorial() {
    granpa->object().SetPosition(GRANPA_POS);
    Destroy(skip);
    Destroy(main.controller);
    Destroy(HollowedCamera);
    MainCamera().culling_mask = CULLING_MASK;

    std::vector<Ref<TouchEvent>> plot_and_tufts;
    Utils::SetComponentList(Plot().object(), plot_and_tufts);
    for (const Ref<TouchEvent>& touch : plot_and_tufts) tm->AddSpecific(touch);
    Farmer().EventTutorialGrassCut();
    state = TUTORIAL_GRASS_CUT;
    CreateTutorialNotice(state);
    Manager::sound->SetVolumeBgm(1);
    Manager::sound->PlayBgm(Music::MENU);
}

void Event::Update(float) {
    constexpr ConditionCategory FACILITY = ConditionCategory::FACILITY;
    constexpr ConditionCategory ANIMAL = ConditionCategory::FARMANIMAL;

    switch (state) {
        case TUTORIAL_GRASS_CUT: OnTutorialGrassCut(); break;

        // A pen is bought and built.
        case TUTORIAL_OFFICE_FACILITY: PointAtEditButton(TUTORIAL_CASHER_FACILITY); break;
        case TUTORIAL_CASHER_FACILITY: OnTutorialCommon(EditIcon(FACILITY), TUTORIAL_SELECT_FACILITY_CATEGORY); break;
        case TUTORIAL_SELECT_FACILITY_CATEGORY:
            OnTutorialCommon(ListEntry(FACILITY, FACILITY_CATEGORY), TUTORIAL_SELECT_FACILITY);
            break;
        case TUTORIAL_SELECT_FACILITY: OnTutorialCommon(OnPlot(FIRST_FACILITY), TUTORIAL_FAILICY_OK); break;
        case TUTORIAL_FAILICY_OK: OnTutorialCommon(OkButtonOf(FIRST_FACILITY), TUTORIAL_CONSTRUCT); break;
        case TUTORIAL_CONSTRUCT:
            OnTutorialConstruct();
            OnTutorialFixConstruct();
            break;
        case TUTORIAL_PRESENT_BOX:
            OnTutorialCommon(OnPlot(PRESENT_BOX), TUTORIAL_FIX_CONSTRUCT);
            OnTutorialFixConstruct();
            break;
        case TUTORIAL_FIX_CONSTRUCT: OnTutorialFixConstruct(); break;
        case TUTORIAL_FIX_FACILITY:
            if (Plot().state != FacilityState::ACTIVE) break;
            Utils::Play(*granpa, "granpa_1_stay_1_down");
            OnTutorialCommon(Office(), TUTORIAL_OFFICE_ANIMAL);
            break;

        // An animal is bought for it.
        case TUTORIAL_OFFICE_ANIMAL: PointAtEditButton(TUTORIAL_CASHER_ANIMAL); break;
        case TUTORIAL_CASHER_ANIMAL: OnTutorialCommon(EditIcon(ANIMAL), TUTORIAL_SELECT_ANIMAL_CATEGORY); break;
        case TUTORIAL_SELECT_ANIMAL_CATEGORY:
            OnTutorialCommon(ListEntry(ANIMAL, ANIMAL_CATEGORY), TUTORIAL_SELECT_ANIMAL);
            break;
        case TUTORIAL_SELECT_ANIMAL:
            if (OnTutorialCommon(ListEntry(ANIMAL, FIRST_ANIMAL), TUTORIAL_ANIMAL_OK)) {
                Manager::office->menu->casher->SetEnabledContentsScroller(false);
            }
            break;
        case TUTORIAL_ANIMAL_OK: OnTutorialCommon(OkButtonOf(FIRST_ANIMAL), TUTORIAL_ANIMAL_COME); break;
        case TUTORIAL_ANIMAL_COME: OnTutorialAnimalCome(); break;

        // Its produce is sold.
        case TUTORIAL_HARVEST: OnTutorialHarvest(); break;
        case TUTORIAL_STORE: OnTutorialStore(); break;
        case OPENING_FINISH: OnOpeningFinish(); break;
        default: break;
    }
}

/// Once the target is there, goes on to the step in which it is the thing to touch.
bool Event::OnTutorialCommon(Ref<Object> target, eState next) {
    if (!target) return false;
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
    menu->AddTutorialPrivacyPolicy(*tm);
}

void Event::OnTutorialGrassCut() {
    if (Plot().state != FacilityState::EMPTY) return;
    Plot().PausePlant();
    Farmer().EventTutorialGrassCut();
    OnTutorialCommon(Office(), TUTORIAL_OFFICE_FACILITY);
}

/// The old farmer tires of waiting for the build, and thinks of a present that ends it.
void Event::OnTutorialConstruct() {
    if (Plot().state != FacilityState::CONSTRUCT || seq.IsActive()) return;
    notice->object().SetActive(false);
    seq = Sequence(this);
    seq.Insert(2, [this] { Think("Prefab/feel_clock", "granpa_1_clock_1_down"); });
    seq.Insert(4, [this] { feels->Play("op_appear", -1, 1); });
    seq.Insert(5, [this] { Think("Prefab/feel_present", "granpa_1_stay_1_down"); });
    seq.Insert(6, [this] {
        Destroy(feels);
        Plot().SetPresentConstructBox();
        state = TUTORIAL_PRESENT_BOX;
    });
}

void Event::Think(std::string_view bubble, std::string_view pose) {
    Utils::Play(*granpa, pose);
    Destroy(feels);
    feels = Instantiate(bubble, granpa->object()).Get<Animation>();
    feels->Play();
}

/// The build runs on the wall clock, so it may also end before the present has been opened or even offered.
void Event::OnTutorialFixConstruct() {
    if (Plot().state != FacilityState::FIX) return;
    seq.Kill();
    Destroy(feels);
    Utils::Play(*granpa, "granpa_1_stay_2_down");
    Plot().RemovePresentBox();
    Farmer().EventTutorialGrassCut();
    OnTutorialCommon(Plot().object(), TUTORIAL_FIX_FACILITY);
}

void Event::OnTutorialAnimalCome() {
    if (!OkButtonOf(FIRST_ANIMAL)) notice->object().SetActive(false);
    if (const Ref<FarmAnimal> animal = Plot().animal_info.animals.front()) {
        OnTutorialCommon(animal->object(), TUTORIAL_HARVEST);
    }
}

void Event::OnTutorialHarvest() {
    if (!Plot().IsHungry(0)) return;
    Destroy(notice);

    Data& data = Data::Current();
    main = SetMain(data.main_type, object());
    main.controller->Play(FigureMotion::_STAY_1_SIDE);
    main.object().SetPosition(Farmer().object().position);
    main.object().scale.x = -1;
    Farmer().object().SetActive(false);

    data.store_data.SetNextCustomerTime(Clock::Now() + SecondsToTicks(FIRST_SHOPPER_DELAY));
    state = TUTORIAL_STORE;
    current_coin = data.coin;
}

/// The first sale is celebrated.
void Event::OnTutorialStore() {
    if (Data::Current().coin == current_coin || seq.IsActive()) return;
    Object& figure = main.object();

    Storyboard story = NewStoryboard();
    story.At(0).Mirror(figure, false).Cheer(4);
    story.At(2).Granpa("stay_1_down").Figure(FigureMotion::_STAY_1_UP);
    story.At(2.5f).Figure(FigureMotion::_WALK_1_UP).FigureTo({-0.297f, 0.91f}, 0.5f);
    story.At(3).Granpa("hug_1_down").FigureTo({-0.307f, 0.953f}, 0.3f);
    story.At(3.3f).Figure(FigureMotion::_HUG_1_UP).Se(SoundEffect::HUG);
    story.At(4.3f).Figure(FigureMotion::_WALK_1_UP).Granpa("stay_1_down").Do(MoveLocalY(figure, figure.position.y, 1).Linear());
    story.At(5.3f).Cheer(2);
    story.At(5.8f).Do([this] { OnTutorialLast(); });
}

void Event::OnTutorialLast() {
    state = TUTORIAL_LAST;
    tm->ClearSpecific();
    CreateHollowedCamera();

    Storyboard story = NewStoryboard();
    CloseIris(story.At(2));
    story.At(4.8f).StartMusic(Music::FIELD);
    story.At(7).Do([this] {
        // Fed in the dark, the animal is ready again when play begins.
        for (int i = 0; i < AnimalInfo::GIVE_GRASS_MAX; ++i) Plot().GiveGrass(0, true, true);
        state = OPENING_FINISH;
    });
}

void Event::OnOpeningFinish() {
    Data::Current().SetOpening();
    Data::Current().SetTreePlant(true);
    Destroy(HollowedCamera);
    EndStory();
    SetKeepOutGrassCut();
}

}  // namespace bm
