/*
 * Plays the level-up scene as one sequence on the component's own object, with a banner that shows
 * the number. The banner is a separate object, so the last step destroys both.
 */
#include "story/level_up_event.h"

#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

constexpr float RUNNING = 3;
constexpr int HOPS = 6;

}  // namespace

void LevelUpEvent::Run(int level, MainType type) {
    const Ref<Object> banner = Effect::Run("Prefab/effect_levelup", {0, 0}, SceneRoot()).object();
    banner->Get<CustomText>("text").SetNumber(level);

    const Ref<PartsController> figure = object().Get<PartsController>();
    // The styles lie in pairs, one pair to a farm: type index 1 on farm index 1 picks entry 1 + 2
    // * 1 = 3.
    figure->Init(FARMER_STYLES[Index(type) + 2 * Index(Data::farm_type)]);
    figure->Play(FigureMotion::_WALK_1_SIDE, RUNNING);
    // Half a unit past the right edge of the view. The same distance serves as the exit on the
    // left, which takes the view to be centred on x = 0: an edge at 4 gives a run from 4.5 to
    // -4.5.
    const float offstage = MainCamera().Sight().max.x + 0.5f;
    const float y = object().WorldPosition().y;
    object().SetWorldPosition({offstage, y});

    Manager::sound->PlaySe(Sound::eSe::LEVELUP_BIG);
    Sequence(this)
        .Append(MoveX(object(), 0, 0.8f))
        .Call([figure] { figure->Play(FigureMotion::_STAY_1_DOWN); })
        .Interval(0.2f)
        .Append(Jump(object(), {0, y}, 0.05f, HOPS, 2).Linear())
        .Interval(0.2f)
        .Call([figure] { figure->Play(FigureMotion::_WALK_1_SIDE, RUNNING); })
        .Append(MoveX(object(), -offstage, 0.8f))
        .Call([this, banner] {
            Destroy(banner);
            Destroy(object());
        });
}

}  // namespace bm
