#pragma once

#include <array>
#include <string_view>

#include "core/kinds/game.h"
#include "core/kinds/story_state.h"
#include "engine/anim/sequence.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "world/figure/motions.h"

namespace bm {

class Animation;
class Animator;
class Facility;
class PartsController;
class SpriteRenderer;
class Storyboard;
class TouchEvent;
class TouchManager;

/// The story's director. Much of the farm pauses or changes while a scene or a tutorial step runs. A scene is
/// one timeline; the tutorial watches the real game every frame. Each has its file in `story/event/`.
class Event final : public Component {
public:
    using eState = StoryState;

    /// NONE in normal play. Only the director writes it, and it is never saved.
    eState state = eState::NONE;

    void Init();
    void Update(float frame_time) override;

    /// A new game: the character choice, the opening scene and the tutorial.
    void Opening();
    /// The hint that the third plot's grass hides a coin. It blocks nothing.
    void SetKeepOutGrassCut();
    void Ending();
    /// The scene that leads to the resort for the first time.
    void OpenResort();
    /// Saves the choice and loads the game scene anew.
    static void ChangeFarm(FarmType farm);

private:
    enum class eGranpaWaitState { CLOCK, CLOCK_OFF, PRESENT, PRESENT_OFF };

    /// A figure that stands in for the farmer.
    struct Main {
        Ref<PartsController> controller;
        Ref<TouchEvent> touch;

        Object& object() const;
    };

    // stage.cpp
    void SetLayer(Layer layer);
    Main SetMain(MainType type, Object& parent);
    Storyboard BeginScene(eState scene, FigureMotion entrance);
    Storyboard BeginHomecoming(eState scene);
    Storyboard NewStoryboard();
    Object& CreateBalloon(std::string_view path);
    void CreateHollowedCamera(Vec2 focus_pos);
    void CreateSkip();
    void Skip();
    void ReleaseSkip();
    void CloseScene(Storyboard story);
    void CloseIris(Storyboard story);
    void ClearStage();
    void ResumePlay();

    // character_select.cpp
    Main SetSelectMain(MainType type, Object& parent);
    void Choose(MainType type);
    void WhiteOut();

    // opening.cpp
    void DoOpening();

    // tutorial.cpp
    void StartTutorial();
    bool OnTutorialCommon(Ref<Object> target, eState next);
    void PointAtEditButton(eState next);
    void OnTutorialGrassCut();
    void OnTutorialConstruct(float frame_time);
    void OnTutorialFixConstruct();
    void OnTutorialAnimalCome();
    void OnTutorialHarvest();
    void OnTutorialStore();
    void OnTutorialLast(float frame_time);
    void OnOpeningFinish();
    void WaitFor(eGranpaWaitState next, float seconds);
    void Think(std::string_view bubble);

    // notice.cpp
    void CreateTutorialNotice(eState step);
    void PlaceNotice();

    Ref<TouchManager> tm;
    LayerMask CULLING_MASK = ALL_LAYERS;  ///< The camera's in normal play.

    // The character choice.
    Ref<Object> character_select;
    KindArray<MainType, Main> candidates;
    Ref<Object> selector;

    // The stage.
    Main main;
    Ref<Animator> granpa;
    Sequence seq;  ///< The running scene, which the skip button hurries.
    Ref<Object> HollowedCamera;
    Ref<Object> sphare;  ///< The iris's hole.
    Ref<SpriteRenderer> skip;

    // The tutorial.
    Ref<Animation> notice;
    Sequence notice_seq;
    Ref<Animation> feels;
    eGranpaWaitState granpa_wait_state = eGranpaWaitState::CLOCK;
    float time_left = 0;  ///< Of a timed step, in frame time.
    int current_coin = 0;
};

}  // namespace bm
