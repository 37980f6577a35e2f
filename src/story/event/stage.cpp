#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "business/store_manager.h"
#include "core/debt.h"
#include "core/loading_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "farm/facility.h"
#include "presentation/touch/touch_event_rect.h"
#include "presentation/touch/touch_manager.h"
#include "story/event.h"
#include "story/event/storyboard.h"
#include "story/office_manager.h"
#include "world/main_character.h"
#include "world/map.h"

namespace bm {
namespace {

using enum FigureMotion;

constexpr int FIGURE_ORDER = 10;
constexpr int GRANPA_ORDER = -5;
constexpr int BALLOON_ORDER = 10000;

constexpr Vec2 DOORSTEP{0, 1.18f};
constexpr float IRIS_OPEN = 20;

constexpr float SKIP_SPEED = 20;
constexpr Color SKIP_HELD_COLOR = Color::Bytes(255, 174, 0);

}  // namespace

Object& Event::Main::object() const { return controller->object(); }

void Event::Init() {
    tm = object().Get<TouchManager>();
    CULLING_MASK = MainCamera().culling_mask;
}

void Event::ChangeFarm(FarmType farm) {
    Debt::SettleAll();
    Data::Current().SetFarmType(farm);
    LoadingManager::SetNextScene(LoadingManager::eScene::GAME);
}

/// Shows only the farm's land and buildings, and whatever else is put on the layer. They stay on it
/// afterwards.
void Event::SetLayer(Layer layer) {
    const Manager& root = *Manager::instance;
    for (const Ref<Facility>& plot : root.map->facility_list) {
        Utils::SetLayer(plot->object(), layer);
        plot->SetDefaultLayer();
    }
    Utils::SetLayer(Manager::office->object(), layer);
    Utils::SetLayer(*root.hotel->hotel_exterior, layer);
    Utils::SetLayer(*root.store->store_exterior, layer);
    Utils::SetLayer(object().Child(fmt::format("bg_{}(Clone)", Index(Data::farm_type))), layer);
    MainCamera().culling_mask = MaskOf(layer);
}

Event::Main Event::SetMain(MainType type, Object& parent) {
    Object& figure = Instantiate("Prefab/event_human", parent);
    PartsController& controller = figure.Get<PartsController>();
    controller.Init(MainCharacter::style[Index(type)]);
    controller.SetSortingOrderAll(FIGURE_ORDER);
    return {controller, figure.Get<TouchEvent>()};
}

/// Sets the stage: the newcomer is on it, and the old farmer waits unseen behind his door.
Storyboard Event::BeginScene(eState scene, FigureMotion entrance) {
    state = scene;
    tm->SetSpecificEnabled(true);
    SetLayer(Layer::EVENT);

    granpa = Instantiate("Prefab/granpa", object()).Get<Animator>();
    granpa->object().SetActive(false);
    Utils::SetOrderInLayer(granpa->object(), GRANPA_ORDER);

    main = SetMain(Data::Current().main_type, object());
    main.controller->Play(entrance);

    CreateHollowedCamera();
    CreateSkip();
    return NewStoryboard();
}

/// The first 17 seconds of both later scenes: the old farmer follows the farmer out and looks round the farm.
Storyboard Event::BeginHomecoming(eState scene) {
    Storyboard story = BeginScene(scene, _WALK_1_DOWN);
    main.object().SetPosition(DOORSTEP);
    Object& old_farmer = granpa->object();

    story.At(0).FadeMusic(0, 2);
    story.At(1).StartMusic(Music::OPENING).FigureTo(FIGURE_MARK, 6);
    story.At(7).Figure(_STAY_1_DOWN);
    story.At(7.5f).GranpaComesOut();
    story.At(8).Figure(_STAY_1_UP);
    story.At(8.5f).GranpaWalksTo(GRANPA_MARK_Y, 4).FadeMusic(0.3f, 4);
    story.At(13.5f).Granpa("stay_1_side").Se(SoundEffect::CLICK);
    story.At(14.5f).Se(SoundEffect::CLICK).Mirror(old_farmer, true);
    story.At(15.5f).Granpa("stay_1_down").Se(SoundEffect::CLICK).Question().Mirror(old_farmer, false);
    return story;
}

/// Their last ten seconds: the farmer starts at the news, then takes heart.
void Event::CloseHomecoming(Storyboard story) {
    story.At(0).Figure(_SUPRISE_1_UP).Se(SoundEffect::PANIC);
    story.At(2).Figure(_STAY_1_UP);
    story.At(3).Cheer(4);
    CloseIris(story.At(5));
    story.At(7.8f).FadeMusic(0, 2);
}

Storyboard Event::NewStoryboard() {
    seq = Sequence(this);
    return {seq, *main.controller, *granpa};
}

/// One of the old farmer's picture balloons, closed.
Object& Event::CreateBalloon(std::string_view path) {
    Object& balloon = Instantiate(path, granpa->object());
    balloon.renderer()->order += BALLOON_ORDER;
    Utils::SetOrderInLayer(balloon, BALLOON_ORDER);
    balloon.Get<Animation>().Play("op_appear", 0, 0);
    return balloon;
}

void Event::CreateHollowedCamera() {
    HollowedCamera = Instantiate("Prefab/HollowedCamera");
    sphare = HollowedCamera->Child("Object");
    sphare->scale = {IRIS_OPEN, IRIS_OPEN};
}

/// Narrows the picture to the newcomer, and is all dark after 2.8 seconds.
void Event::CloseIris(Storyboard story) {
    story.At(0).Do([this] { sphare->SetWorldPosition(main.object().WorldPosition() + Vec2{0, 0.1f}); });
    story.At(0).Se(SoundEffect::MASK).Do(Scale(sphare, 1, 1.5f));
    story.At(2.5f).Do(Scale(sphare, 0, 0.3f));
}

void Event::CreateSkip() {
    Object& button = Instantiate("Prefab/skip", object());
    skip = button.Get<SpriteRenderer>();

    TouchEventRect& touch = button.Get<TouchEventRect>();
    touch.SetCamera(MainCamera());
    for (Signal* held : {&touch.ClickDown, &touch.ClickMove}) held->Add(skip, [this] { Skip(); });
    for (Signal* let_go : {&touch.ClickUp, &touch.ClickCancel}) let_go->Add(skip, [this] { ReleaseSkip(); });
}

void Event::Skip() {
    seq.SetTimeScale(SKIP_SPEED);
    skip->color = SKIP_HELD_COLOR;
}

void Event::ReleaseSkip() {
    seq.SetTimeScale(1);
    skip->color = WHITE;
}

/// Clears the stage, all but the iris, and gives the farm back to the player.
void Event::EndStory() {
    state = eState::NONE;
    Destroy(skip);
    Destroy(granpa);
    Destroy(main.controller);
    MainCamera().culling_mask = CULLING_MASK;
    tm->ClearSpecific();
    tm->SetSpecificEnabled(false);

    MainCharacter& farmer = *Manager::instance->main;
    farmer.object().SetActive(true);
    farmer.FinishEvent();
}

}  // namespace bm
