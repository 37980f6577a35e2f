/*
 * Loads the state of the dice board and writes each later change through to its key. Init checks
 * the values against the board's layout and against each other, so its order matters: the die
 * comes before the steps, and the coin square before the exp square. The setters store what they
 * are given without a range check, so a value that Init would refuse lasts only until the next
 * load.
 */
#include "core/data/sugoroku_data.h"

#include "core/data/saved.h"

namespace bm {
namespace {

constexpr int HIGHEST_THROW = 6;

int LoadSquare(std::string_view key) {
    return saved::Int(key, SugorokuData::NO_SQUARE, 0, DiceBoard::SQUARE_COUNT - 1);
}

// Accepts a square only if the layout sets it aside for `reserved`: 0, 1 or 19 for FARM, any
// square but those and 11 for NORMAL. The default for `taken` excludes nothing, as no real square
// is -1.
int LoadSpecialSquare(std::string_view key, SquareType reserved, int taken = SugorokuData::NO_SQUARE) {
    return saved::Int(key, SugorokuData::NO_SQUARE, [&](int square) {
        return square >= 0 && square < DiceBoard::SQUARE_COUNT && DiceBoard::Reserved(square) == reserved &&
               square != taken;
    });
}

}  // namespace

void SugorokuData::Init() {
    dice_remind_count = saved::Int(key::SUGOROKU_DICE_REMIND_COUNT(), DICE_MAX, 0, DICE_MAX);
    // Has to be known before move_count, whose limit it sets: after a throw of 4, 0 to 4 steps are
    // valid and a saved 5 reads as 0.
    dice_value = saved::Int(key::SUGOROKU_DICE_VALUE(), 0, ROLLING, HIGHEST_THROW);
    current = LoadSquare(key::SUGOROKU_CURRENT());
    // While a die rolls, the steps are still those of the throw before.
    move_count =
        saved::Int(key::SUGOROKU_MOVE_COUNT(), 0, 0, dice_value == ROLLING ? HIGHEST_THROW : dice_value);
    // Seven entries are enough for the starting square and the six steps of the highest throw.
    for (int step = 0; step < HISTORY_MAX; ++step) history[step] = LoadSquare(key::SUGOROKU_HISTORY(step));
    car_dir = saved::OneOf(key::SUGOROKU_CAR_DIR(), eDir::LEFT);
    restore_time = saved::Stamp(key::SUGOROKU_TIMER());
    map_id = saved::Int(key::SUGOROKU_MAP(), 0, 0, 0);
    farm_mass = LoadSpecialSquare(key::SUGOROKU_FARM(), SquareType::FARM);
    coin_mass = LoadSpecialSquare(key::SUGOROKU_COIN(), SquareType::NORMAL);
    // If both keys say 5, coin_mass keeps the square and exp_mass falls back to NO_SQUARE.
    exp_mass = LoadSpecialSquare(key::SUGOROKU_EXP(), SquareType::NORMAL, coin_mass);
    mass_event = saved::Flag(key::SUGOROKU_EVENT());
}

void SugorokuData::SetDiceValue(int value) { saved::Set(dice_value, key::SUGOROKU_DICE_VALUE(), value); }
void SugorokuData::SetDiceRemindCount(int count) {
    saved::Set(dice_remind_count, key::SUGOROKU_DICE_REMIND_COUNT(), count);
}
void SugorokuData::SetMoveCount(int count) { saved::Set(move_count, key::SUGOROKU_MOVE_COUNT(), count); }
void SugorokuData::SetHistry(int id, int mass) {
    saved::Set(history.at(id), key::SUGOROKU_HISTORY(id), mass);
}
void SugorokuData::SetCurrent(int mass) { saved::Set(current, key::SUGOROKU_CURRENT(), mass); }
void SugorokuData::SetCarDir(eDir dir) { saved::Set(car_dir, key::SUGOROKU_CAR_DIR(), dir); }
void SugorokuData::SetRestoreTime(Ticks time) { saved::Set(restore_time, key::SUGOROKU_TIMER(), time); }
void SugorokuData::SetFarmMass(int mass) { saved::Set(farm_mass, key::SUGOROKU_FARM(), mass); }
void SugorokuData::SetCoinMass(int mass) { saved::Set(coin_mass, key::SUGOROKU_COIN(), mass); }
void SugorokuData::SetExpMass(int mass) { saved::Set(exp_mass, key::SUGOROKU_EXP(), mass); }
void SugorokuData::SetMassEvent(bool on) { saved::Set(mass_event, key::SUGOROKU_EVENT(), on); }

}  // namespace bm
