#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "world/char_renderers.h"
#include "world/map/grids.h"

namespace bm {

class Map;
class PartsController;
struct FigureStyle;

/// Anyone who stands on a grid and moves a square a turn: picks the square, faces it and glides there.
class Character : public Component {
public:
    using CharRenderers = bm::CharRenderers;

    /// The driver gives a turn to those who WAIT, once nobody is ACTIVE. EVENT marks work, a pose or leaving.
    enum class eMove { WAIT, ACTIVE, STOP, EVENT };
    /// FACILITY is perched in a tree; PREEXIT is asked to leave, which takes effect at the next turn.
    enum class eState { ENTRY, EXIT, FIELD, FACILITY, PREEXIT };
    /// RIGHT is the side view mirrored.
    enum class eDIRECTION { UP, DOWN, RIGHT, LEFT };
    enum class eMOTIONTYPE { _NONE_ = -1, _STAY_, _WALK_ };

    static constexpr int SORTING_ORDER_CHARACTER = 40;
    static constexpr float SPEED_NORMAL = 2.0f;  ///< Seconds a step.
    static constexpr float SPEED_RETURN = 0.5f;
    // Destinations that are no square.
    static constexpr int DEST_NON = -1;
    static constexpr int DEST_BASE = 500;
    /// How the name of an animation ends, by direction.
    static constexpr std::array<std::string_view, 4> submotion{"_up", "_down", "_side", "_side"};

    eMove move = eMove::WAIT;
    eState state = eState::ENTRY;
    int prev_index = 0;
    int current_index = 0;  ///< The square it stands on or steps onto.
    int destination = DEST_NON;
    eDIRECTION direction = eDIRECTION::UP;
    eMOTIONTYPE motion = eMOTIONTYPE::_STAY_;
    Ref<PartsController> controller;  ///< A human's figure.
    CharRenderers renderers;          ///< An animal's.

    /// Puts the character down, facing the player, and has it `Initialize` itself.
    virtual void Open(int idx, Vec2 pos, eState sts, int type, int id);
    virtual void Initialize(int /*type*/, int /*id*/) {}
    virtual void NextTurn();
    /// Asks a visitor to leave.
    virtual void ReturnBase() { state = eState::PREEXIT; }

    /// By its square, so that whoever is further down draws in front.
    virtual void SetSortingOrder();
    void SetSortingOrder(int order);
    void SetFlipX(bool flipX);
    void SetDirection(eDIRECTION facing) { direction = facing; }
    void SetMotion(eMOTIONTYPE next);
    void SetPos(Vec2 pos);
    /// Leaves the reservations as they are.
    void SetPos(int idx, Vec2 pos);

protected:
    static Map& map();

    /// Takes the object's `PartsController` as `controller` and dresses it.
    void Dress(const FigureStyle& style);
    /// Such as "_walk_1_side".
    std::string MotionName(int variant) const;
    /// Plays a human's stay or walk, as `motion` and `direction` say.
    void PlayFigureMotion(int variant = 1);
    virtual void PlayTurnAnimation() { PlayFigureMotion(); }

    /// Stays or walks, and faces the step from `prev_index` to `current_index` on a grid so many columns
    /// wide.
    void FaceStep(int columns);
    virtual void SetMotionAndDirection(MapPlace place) { FaceStep(MapGrids::COLM_MAX[place]); }

    // Each of these chooses a step and answers where it ends.
    Vec2 StepTo(int square, MapPlace place);
    Vec2 StepInField() { return RandomMoveInField(MapPlace::FIELD); }
    Vec2 RandomMoveInField(MapPlace place);
    Vec2 ForcedMoveInField(MapPlace place);

    /// Faces the step, plays its animation and glides for `StepTime`; then `OnMoveComplete`.
    void DoMove(Vec2 move_pos);
    virtual void FaceDirection() { SetFlipX(direction == eDIRECTION::RIGHT); }
    virtual float StepTime() const { return state == eState::EXIT ? SPEED_RETURN : SPEED_NORMAL; }
    virtual void OnMoveComplete();
    /// Drops the running step, and its `OnMoveComplete` with it.
    void StopMoving();

    bool motion_switch = false;  ///< `motion` has changed; cleared by whoever cares.
};

}  // namespace bm
