#pragma once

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
    struct Balloon;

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
    /// Pays this farm what it is owed, saves the choice and loads the game scene anew.
    static void ChangeFarm(FarmType farm);

private:
    // Where the two stand while they talk.
    static constexpr Vec2 FIGURE_MARK{0, 0.26f};
    static constexpr float GRANPA_MARK_Y = 0.6f;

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
    void CloseHomecoming(Storyboard story);
    Storyboard NewStoryboard();
    Object& CreateBalloon(std::string_view path);
    void CreateHollowedCamera();
    void CloseIris(Storyboard story);
    void CreateSkip();
    void Skip();
    void ReleaseSkip();
    void EndStory();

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
    void Think(std::string_view bubble, std::string_view pose);
    void OnTutorialGrassCut();
    void OnTutorialOfficeFacility();
    void OnTutorialCasherFacility();
    void OnTutorialFacilityCategory();
    void OnTutorialFacility();
    void OnTutorialFacilityOK();
    void OnTutorialConstruct();
    void OnTutorialPresentBox();
    void OnTutorialFixConstruct();
    void OnTutorialFixFacility();
    void OnTutorialOfficeAnimal();
    void OnTutorialCasherAnimal();
    void OnTutorialCasherAnimalCategory();
    void OnTutorialAnimal();
    void OnTutorialAnimalOK();
    void OnTutorialAnimalCome();

    // first_sale.cpp
    void OnTutorialHarvest();
    void OnTutorialStore();
    void OnTutorialLast();
    void OnOpeningFinish();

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
    Sequence seq;  ///< The running scene, or the timed part of a tutorial step.
    Ref<Object> HollowedCamera;
    Ref<Object> sphare;  ///< The iris's hole.
    Ref<SpriteRenderer> skip;

    // The tutorial.
    Ref<Animation> notice;
    Sequence notice_seq;
    Ref<Animation> feels;
    int current_coin = 0;
};

}  // namespace bm
