/*
 * Runs a turn from the throw to the last step. FinishedThrow stores the value and starts a new
 * history; each direction button then records a step in the save before the car sets off, and
 * EndCarMove either frees the board for the next step or hands over to DoMassEvent. The board
 * stays busy from a step until EndCarMove or EndTurn frees it.
 */
#include "core/manager.h"
#include "dice/dice.h"
#include "dice/sugoroku/links.h"
#include "dice/sugoroku_manager.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {

int SugorokuManager::StepsLeft() const { return sugoroku_data->dice_value - sugoroku_data->move_count; }

// ROLLING is a marker and not a count, so it is ruled out before the subtraction.
bool SugorokuManager::IsThrowSpent() const {
    return sugoroku_data->dice_value != SugorokuData::ROLLING && StepsLeft() == 0;
}

/// A tap does not close a busy board, though the back key does.
void SugorokuManager::SetBusy(bool on) {
    busy = on;
    touch->SetEnabled(!on);
}

/// A throw that was cut short before any reading is decided by lot.
void SugorokuManager::ResumeTurn() {
    if (sugoroku_data->dice_value != SugorokuData::ROLLING) return ShowStepsLeft();
    FinishedThrow(Random::Range(1, Die::SIDES + 1));
}

void SugorokuManager::ThrowDie() {
    Dice::Throw([this](int value) { PreFinishThrow(value); }, [this](int value) { FinishedThrow(value); });
}

void SugorokuManager::FinishedThrow(int value) {
    SugorokuData& data = *sugoroku_data;
    data.SetDiceValue(value);
    data.SetMoveCount(0);
    // history[n] is the square reached after n steps, so entry 0 is where the throw began.
    for (int step = 0; step < SugorokuData::HISTORY_MAX; ++step)
        data.SetHistry(step, step == 0 ? data.current : SugorokuData::NO_SQUARE);
    ShowStepsLeft();
    Manager::sound->PlaySe(Sound::eSe::BALLOON);
    Dice::Clear();
    pre_dice_value = SugorokuData::ROLLING;
}

void SugorokuManager::ShowStepsLeft() {
    if (StepsLeft() == 0) return car.HideReminder();
    car.ShowReminder(StepsLeft());
    cursor.Show(sugoroku_data->current, CurrentMass().object().position);
}

void SugorokuManager::TouchDirectionButton(eDir dir) {
    if (StepsLeft() <= 0) return;
    SetBusy(true);
    cursor.Hide();
    // Makes the next square current, which CheckNextMass and SetCarPosition below rely on.
    RecordStep(DiceBoard::Neighbour(sugoroku_data->current, dir));
    if (StepsLeft() == 0) CheckNextMass();
    sugoroku_data->SetCarDir(dir);
    car.Move(dir, SetCarPosition(dir), [this] { EndCarMove(); });
    Manager::sound->PlaySe(Sound::eSe::BUS);
}

/// Going back to the square before undoes the last step.
void SugorokuManager::RecordStep(int next) {
    SugorokuData& data = *sugoroku_data;
    // From 7 with a throw of 3, going to 8 gives move_count 1 and history[1] = 8. Going back to 7
    // matches history[0], so entry 1 is cleared, the count returns to 0 and 3 steps are left
    // again.
    if (data.move_count > 0 && next == data.history[data.move_count - 1]) {
        data.SetHistry(data.move_count, SugorokuData::NO_SQUARE);
        data.SetMoveCount(data.move_count - 1);
    } else {
        data.SetMoveCount(data.move_count + 1);
        data.SetHistry(data.move_count, next);
    }
    data.SetCurrent(next);
}

void SugorokuManager::EndCarMove() {
    ShowStepsLeft();
    if (StepsLeft() > 0) {
        Manager::sound->PlaySe(Sound::eSe::HEART);
        SetBusy(false);
    } else {
        Manager::sound->PlaySe(Sound::eSe::BUS_BRAKE);
        DoMassEvent();
    }
}

void SugorokuManager::EndTurn() {
    // Comes first, because CanThrow refuses a throw while the board is busy.
    SetBusy(false);
    dice_area->SetDice(true);
}

}  // namespace bm
