/*
 * Shows a balance as a number that walks toward the saved value frame by frame, and cuts the saved
 * balance down to its maximum as it goes. Awake stores the instance that the static CoinTarget
 * reads, so it must run first.
 */
#include "presentation/coin_manager.h"

#include <cstdlib>

#include "core/data/data.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// Never more than the gap, so the count always arrives exactly.
constexpr int StepFor(int gap) {
    // A gap of 130 takes three steps of 10 down to 100, sixteen of 5 down to 20, then twenty of 1.
    if (gap > 100'000) return 5000;
    if (gap > 10'000) return 500;
    if (gap > 1000) return 50;
    if (gap > 100) return 10;
    return gap > 20 ? 5 : 1;
}

}  // namespace

Object& CoinManager::CoinTarget() { return self->object().Child("bg"); }

void CoinManager::Awake() {
    self = this;
    value_text = object().Get<CustomText>("text");
    icon = object().Get<Animation>("coin");
}

void CoinManager::Start() {
    current_value = GetData();
    UpdateText();
    // UpdateText writes the label only when there is a gap, and here there is none, so the first
    // number is written separately.
    SetValueText();
}

void CoinManager::Update(float) { UpdateText(); }

int CoinManager::GetData() const { return Data::Current().coin; }

void CoinManager::SetValueText() { value_text->SetNumber(current_value); }

void CoinManager::UpdateText() {
    if (const int gap = GetData() - current_value; gap != 0) {
        const int step = StepFor(std::abs(gap));
        current_value += gap > 0 ? step : -step;
        SetValueText();
        if (gap > 0) icon->Play();
    }
    OverflowValue();
}

void CoinManager::OverflowValue() {
    Data& data = Data::Current();
    if (data.coin > Data::BALANCE_MAX) data.SetCoinCount(Data::BALANCE_MAX);
}

}  // namespace bm
