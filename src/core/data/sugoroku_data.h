#pragma once

#include "core/kinds/dice.h"
#include "core/ticks.h"

namespace bm {

/// The dice board, shared by both farms. Every operation saves what it changes.
struct SugorokuData {
    using eDir = BoardDirection;

    static constexpr int HISTORY_MAX = 7;
    static constexpr int DICE_MAX = 3;
    static constexpr int NO_SQUARE = -1;
    static constexpr int ROLLING = -1;  ///< `dice_value` until the die lies still.

    int map_id = 0;
    int farm_mass = NO_SQUARE;
    int coin_mass = NO_SQUARE;
    int exp_mass = NO_SQUARE;
    int current = NO_SQUARE;
    int move_count = 0;
    std::array<int, HISTORY_MAX> history{};  ///< [k] is the square after k steps of this throw.
    int dice_value = 0;
    int dice_remind_count = DICE_MAX;
    Ticks restore_time = 0;  ///< From when the next die is refilled; 0 while none is missing.
    eDir car_dir = eDir::LEFT;
    bool mass_event = false;  ///< A square's reward is due.

    void Init();
    void SetDiceValue(int value);
    void SetDiceRemindCount(int count);
    void SetMoveCount(int count);
    void SetHistry(int id, int mass);
    void SetCurrent(int mass);
    void SetCarDir(eDir dir);
    void SetRestoreTime(Ticks time);
    void SetFarmMass(int mass);
    void SetCoinMass(int mass);
    void SetExpMass(int mass);
    void SetMassEvent(bool on);
};

}  // namespace bm
