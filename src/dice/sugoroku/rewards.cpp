// A reward is owed from the last step on, so closing the board or leaving the game pays it. Against a crash,
// a special square stays in the save, marked as due, until its reward has reached the counter.

#include "core/manager.h"
#include "core/price.h"
#include "dice/sugoroku_manager.h"
#include "presentation/common/bag.h"
#include "presentation/effect.h"
#include "presentation/sound.h"

namespace bm {
namespace {

/// Seconds from the landing until a bag turns up elsewhere.
constexpr float BAG_MOVE_DELAY = 2;

/// Such a square moves elsewhere once it has paid.
bool IsSpecial(SquareType type) { return type != SquareType::NORMAL && type != SquareType::HOME; }

}  // namespace

void SugorokuManager::CheckNextMass() {
    if (IsSpecial(CurrentMass().type)) sugoroku_data->SetMassEvent(true);
    reward = Debt(this, [this] { PayReward(); });
}

void SugorokuManager::PayReward() {
    const Mass& mass = CurrentMass();
    if (mass.type == SquareType::NORMAL) Effect::PayExp(Data::Current().level, 1, mass.object());
    if (!IsSpecial(mass.type)) return;

    reward_in_flight = true;
    const Callback arrived = Owned(this, [this] {
        reward_in_flight = false;
        sugoroku_data->SetMassEvent(false);
    });
    if (mass.type == SquareType::FARM) return PayFarm(arrived);
    Common::Bag& bag = *BagOf(mass.type);
    bag.AddValue(mass.type == SquareType::COIN ? Price::CoinSugorokuBag() : Price::ExpSugorokuBag());
    Common::TouchBag(bag, arrived);
}

void SugorokuManager::PayFarm(Callback arrived) {
    constexpr int PARTICLES = 6;
    // There is no card yet if the reward is settled while the car is on its way.
    const auto from = [this](Ref<Object> mark) -> Object& { return mark ? *mark : CurrentMass().object(); };
    Effect::Coin(Price::CoinSugorokuFarm(), PARTICLES, from(farm_prompt.coin));
    Manager::sound->PlaySe(Sound::eSe::COINS_ARRIVAL);
    Effect::Exp(Price::ExpSugorokuFarm(), PARTICLES, from(farm_prompt.exp)).AddFinishCallback(arrived);
    Manager::sound->PlaySe(Sound::eSe::EXP_ARRIVAL);
}

void SugorokuManager::DoMassEvent() {
    const SquareType type = CurrentMass().type;
    if (type == SquareType::FARM) return DoFarmEvent();
    reward.Settle();
    if (type == SquareType::HOME) Manager::sound->PlaySe(Sound::eSe::GET);
    if (!IsSpecial(type)) return EndTurn();
    mass_sequence = After(this, BAG_MOVE_DELAY, [this, type] {
        SetBagMass(type, sugoroku_data->current);
        EndTurn();
    });
}

void SugorokuManager::DoFarmEvent() {
    const int square = sugoroku_data->current;
    Object& farm = CurrentMass().object();
    Destroy(balloon);
    Effect::Run("Prefab/effect_sugoroku_farm", farm.WorldPosition() + Vec2{0, 0.7f}, farm);
    Manager::sound->PlaySe(Sound::eSe::LEVELUP_SMALL);
    farm_prompt = Common::CreateSugorokuFarmPrompt(Price::CoinSugorokuFarm(), Price::ExpSugorokuFarm(), farm,
                                                   {0, 0.3f});
    mass_sequence = Sequence(this)
                        .Interval(1)
                        .Call([this] { reward.Settle(); })
                        .Interval(2)
                        .Call([this, square] {
                            Destroy(farm_prompt.root);
                            RemoveFarmMass(square);
                        })
                        .Interval(2)
                        .Call([this, square] {
                            SetFarmMass(square);
                            EndTurn();
                        });
}

/// At opening, finishes with a special square that the car was left on.
void SugorokuManager::CheckMassEvent() {
    const int square = sugoroku_data->current;
    const SquareType type = CurrentMass().type;
    if (StepsLeft() > 0 || !IsSpecial(type)) return;
    if (sugoroku_data->mass_event && !reward_in_flight) {
        SetBusy(true);
        dice_area->SetDice(false);
        CheckNextMass();
        DoMassEvent();
    } else if (type == SquareType::FARM) {
        RemoveFarmMass(square);
        SetFarmMass(square);
    } else {
        SetBagMass(type, square);
    }
}

}  // namespace bm
