#pragma once

#include <memory>
#include <vector>

#include "core/data/sugoroku_data.h"
#include "core/debt.h"
#include "dice/sugoroku/car.h"
#include "dice/sugoroku/cursor.h"
#include "dice/sugoroku/dice_area.h"
#include "engine/scene/component.h"
#include "presentation/common/notices.h"

namespace bm {

class SpriteRenderer;
class TouchEvent;
namespace Common {
class Bag;
}

/// The dice board: throw a die, steer the car that many squares, and take what the last square holds.
class SugorokuManager final : public Component {
public:
    using eDir = BoardDirection;

    void Init();
    /// Shows or hides the board's icon, with a puff of smoke if `effect`.
    void SetEnabled(bool enabled, bool effect);

    void Open();
    /// At any moment of a turn. A reward that is due is paid.
    void Close();
    bool IsOpen() const { return static_cast<bool>(anim); }

    void Update(float frame_time) override;

private:
    friend class SugorokuDiceArea;

    /// A square of the open board.
    struct Mass {
        using eType = SquareType;

        eType type = eType::NORMAL;
        Ref<SpriteRenderer> renderer;
        Vec2 default_pos{0, 0};

        Object& object() const;
        void Become(eType role);
    };

    // The squares. `prev` is the square that a special one has just left.
    void SetMap();
    void SetNormalMass();
    void SetFarmMass(int prev);
    void SetGoalBalloon(const Mass& mass);
    void RemoveFarmMass(int prev);
    void SetBagMass(Mass::eType type, int prev);
    Ref<Common::Bag>& BagOf(Mass::eType type);
    void Smoke(Vec2 pos);
    void HangFromIcon(Object& board);
    void ShowIcon(bool shown);

    // A turn.
    int StepsLeft() const;
    /// No die is rolling and no steps are left.
    bool IsThrowSpent() const;
    bool CanThrow() const { return IsThrowSpent() && !busy; }
    void SetBusy(bool on);
    void ResumeTurn();
    void ThrowDie();
    void PreFinishThrow(int value) { pre_dice_value = value; }
    void FinishedThrow(int value);
    void TouchDirectionButton(eDir dir);
    void RecordStep(int next);
    void EndCarMove();
    void ShowStepsLeft();
    void EndTurn();
    /// Where the car stands on the current square, having come in that direction.
    Vec2 SetCarPosition(eDir dir) const;

    // Rewards, all of the square that the car is on.
    Mass& CurrentMass() { return masses.at(sugoroku_data->current); }
    /// Makes its reward due.
    void CheckNextMass();
    void PayReward();
    void PayFarm(Callback arrived);
    void DoMassEvent();
    void DoFarmEvent();
    void CheckMassEvent();

    SugorokuData* sugoroku_data = nullptr;
    Debt reward;
    bool reward_in_flight = false;  ///< It has been sent, though the save still calls it due.

    // Only while the board is open.
    Ref<Animation> anim;
    Ref<TouchEvent> touch;
    std::vector<Mass> masses;
    SugorokuCar car;
    SugorokuCursor cursor;
    std::unique_ptr<SugorokuDiceArea> dice_area;
    Ref<Common::Bag> coin_bag;
    Ref<Common::Bag> exp_bag;
    Ref<Object> balloon;
    Common::SugorokuFarmPrompt farm_prompt;
    Sequence mass_sequence;
    int pre_dice_value = SugorokuData::ROLLING;  ///< The latest reading of a die that is still settling.
    bool busy = false;                           ///< The car is moving, or a reward is being shown.
};

}  // namespace bm
