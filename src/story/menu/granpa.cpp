/*
 * Runs the old man of the menu: the clock decides at `Init` whether he sleeps, and
 * `SetGranpaMotion` shows it. Each tap he accepts gets one answer, coins or a beep, and a sleeper
 * may snore or wake first. `enabled_granpa` shuts out further taps until the answer's sequence has
 * run to its end.
 */
#include "story/menu/granpa.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/app.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "story/event.h"

namespace bm {
namespace {

constexpr int NAP_MINUTES = 10;
constexpr int GENEROUS_ONE_IN = 13;
constexpr float ANSWER_TIME = 0.2f;

}  // namespace

void Granpa::Init() {
    object().Get<TouchEvent>().ClickUp.Add(this, [this] { ClickGranpa(); });
    // Integer division makes ten-minute blocks, and the even ones are naps: minute 7 gives 0 and
    // sleep, minute 15 gives 1 and waking, minute 47 gives 4 and sleep.
    sleeping = ToCivil(Clock::Now()).minute / NAP_MINUTES % 2 == 0;
    SetGranpaMotion();
    Sequence(this).Append(Wobble());
    object().SetActive(Manager::events->state == StoryState::NONE && Data::farm_type == FarmType::NORMAL);
}

void Granpa::SetGranpaMotion() {
    // Stopped before the bubble goes, because its calls play the animation of that bubble.
    sequence.Kill();
    Destroy(bubble);
    Utils::Play(object().Get<Animator>(), sleeping ? "granpa_1_sitting_2_down" : "granpa_1_sitting_1_down");
    if (!sleeping) return;

    bubble = Instantiate("Prefab/feel_zzz", object());
    const Ref<Animation> zzz = bubble->Get<Animation>();
    Utils::Play(*zzz, "op_appear", 0, 0);
    // The last pause is drawn once, while the chain is built, so every round of one nap waits
    // equally long.
    sequence = Sequence(this)
                   .Interval(3)
                   .Call([zzz] { Utils::Play(*zzz, "op_appear"); })
                   .Interval(2)
                   .Call([zzz] { Utils::Play(*zzz, "op_appear", -1, 1); })
                   .Interval(static_cast<float>(Random::Range(5, 10)))
                   .Loops(Sequence::FOREVER);
}

void Granpa::ClickGranpa() {
    if (!std::exchange(enabled_granpa, false)) return;
    if (sleeping) Disturb();

    Sequence answer(this);
    // Until `GiveCoins` has set the flag, a tap pays without a draw.
    if (!Manager::instance->data.get_granpa_coin || Random::OneIn(GENEROUS_ONE_IN)) {
        GiveCoins();
        answer.Append(Wobble());
    } else {
        Manager::sound->PlaySe(SoundEffect::BEEP);
        answer.Append(JumpLocal(object(), object().position, -0.05f, 2, ANSWER_TIME));
    }
    answer.Call([this] { enabled_granpa = true; });
}

/// One tap in fifty wakes him, and nine make him snore.
void Granpa::Disturb() {
    const int draw = Random::Range(0, 50);
    if (draw == 11) {
        sleeping = false;
        SetGranpaMotion();
    } else if (draw > 40) {
        Manager::sound->PlaySe(SoundEffect::SNORE);
    }
}

void Granpa::GiveCoins() {
    Data& data = Manager::instance->data;
    Manager::sound->PlaySe(SoundEffect::LAUGH);
    // Level 25 gives `Range(0, 3)` and so one to three coins; the added 1 keeps the range from
    // being empty below level 10.
    Effect::PayCoins(1 + Random::Range(0, data.level / 10 + 1), 3, object());
    data.get_granpa_coin = true;
}

Tween Granpa::Wobble() { return ShakeScale(object(), ANSWER_TIME, 0.3f, 10, 90); }

}  // namespace bm
