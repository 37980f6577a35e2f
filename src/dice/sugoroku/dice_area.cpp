/*
 * Runs the row of dice, the clock that restores them and the plus icon that offers a video for a
 * refill. A touch takes a die from the saved count at once, but the throw waits until Update sees
 * that the die's clip has ended. The clock is a saved start time, so time away from the board
 * counts too. A watched video only moves that start time back, and the ordinary clock then hands
 * out the dice, one per update.
 */
#include "dice/sugoroku/dice_area.h"

#include <fmt/core.h>

#include "core/manager.h"
#include "core/utils.h"
#include "dice/sugoroku_manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr int DICE_MAX = SugorokuData::DICE_MAX;
/// Seconds for each die.
constexpr int RESTORE_TIME = 600;
// One period more than a refill from empty takes, so the last die is still due after the clock has
// moved on for all the others.
constexpr int FULL_REFILL_TIME = (DICE_MAX + 1) * RESTORE_TIME;
constexpr std::string_view ANIM_ENABLED = "sugoroku_dice_enabled";
/// Of the plus icon while it offers nothing.
constexpr float ALPHA = 0.5f;
constexpr float VIDEO_RETRY_TIME = 1;

/// Winds the clock on, so that the dice come whether or not the board is still open.
void PlayVideoCompleted() {
    SugorokuData& data = Data::Current().sugoroku_data;
    Utils::Log(fmt::format("Sugoroku : PlayVideoCompleted - reminder_count={}", data.dice_remind_count));
    // With a full set the clock must stay at 0, which marks it as stopped.
    if (data.dice_remind_count < DICE_MAX)
        data.SetRestoreTime(Clock::Now() - SecondsToTicks(FULL_REFILL_TIME));
    Manager::instance->LoadVideo();
}

}  // namespace

SugorokuDiceArea::SugorokuDiceArea(SugorokuManager& sm, Object& root)
    : sm(sm),
      data(*sm.sugoroku_data),
      text(root.Get<CustomText>("timer_area/text")),
      plus_icon_touch(root.Get<TouchEvent>("timer_area/plus_icon")),
      plus_icon(root.Get<SpriteRenderer>("timer_area/plus_icon/contents")) {
    for (int id = 0; id < DICE_MAX; ++id) {
        dices[id] = root.Child(fmt::format("dice_{}", id + 1));
        dices[id]->Get<TouchEvent>().ClickUp.Add(this, [this, id] { Touched(*dices[id]); });
    }
    Common::BindButton(plus_icon_touch->object(), this, SoundEffect::NONE, [this] { TouchedPlusIcon(); });
    SetDice(false);
    SetTimeText(0);
}

void SugorokuDiceArea::SetDice(bool sounds) {
    for (int id = 0; id < DICE_MAX; ++id) {
        Object& slot = *dices[id];
        // Only the last die held can be thrown: with two left, ids 0 and 1 are drawn and id 1
        // alone takes touches.
        const bool offered = id + 1 == data.dice_remind_count && sm.CanThrow();
        for (const std::string_view part : {"sprite", "ledge"})
            slot.Get<SpriteRenderer>(part).enabled = id < data.dice_remind_count;
        slot.Get<TouchEvent>().SetEnabled(offered);

        Animation& anim = slot.Get<Animation>();
        // An offered die plays from the start; the others run back from wherever their clip
        // stands.
        anim.Play(ANIM_ENABLED, offered ? 1 : -1, offered ? 0 : anim.NormalizedTime());
        if (offered && sounds) Manager::sound->PlaySe(Sound::eSe::FULL);
    }
}

void SugorokuDiceArea::Touched(Object& slot) {
    Manager::sound->PlaySe(Sound::eSe::FULL);
    leaving = slot.Get<Animation>();
    leaving->Play(ANIM_ENABLED, -1, 1);
    slot.Get<TouchEvent>().SetEnabled(false);
    // The die is spent and the throw saved as ROLLING before the clip ends, so the data already
    // shows a throw under way while the die is leaving.
    SetDiceRemind();
    data.SetDiceValue(SugorokuData::ROLLING);
}

/// One die fewer. The first to go starts the clock.
void SugorokuDiceArea::SetDiceRemind() {
    data.SetDiceRemindCount(data.dice_remind_count - 1);
    // A running clock is left alone, or each further die thrown would lose the time already
    // waited.
    if (data.restore_time == 0) data.SetRestoreTime(Clock::Now());
}

void SugorokuDiceArea::FinishedTouched() {
    // Cleared first, so that the next update does not throw again for the same touch.
    leaving = nullptr;
    sm.ThrowDie();
    SetDice(true);
}

void SugorokuDiceArea::Update(float frame_time) {
    if (leaving && !leaving->IsPlaying()) FinishedTouched();
    UpdateClock();
    SetPlusIcon(frame_time);
}

void SugorokuDiceArea::UpdateClock() {
    if (data.dice_remind_count >= DICE_MAX) return;
    // A clock that has been set back counts as a long absence, rather than hold the dice up.
    const int since = SecondsSince(data.restore_time);
    const int elapsed = since < 0 ? FULL_REFILL_TIME : since;
    // After 250 seconds, 350 are left and the text reads 05:50.
    if (elapsed < RESTORE_TIME) return SetTimeText(RESTORE_TIME - elapsed);
    // One die comes back per call, and the rest of the time is carried over. After 1500 seconds
    // the first die leaves an overrun of 900 and the next update gives a second with 300, so the
    // clock then shows 05:00, unless the set is full sooner.
    RestoreDie(elapsed - RESTORE_TIME);
}

void SugorokuDiceArea::RestoreDie(int overrun) {
    data.SetDiceRemindCount(data.dice_remind_count + 1);
    if (data.dice_remind_count == DICE_MAX) {
        data.SetRestoreTime(0);
        SetTimeText(0);
        // With a full set, a refill has nothing left to give.
        CloseOffer();
    } else {
        data.SetRestoreTime(Clock::Now() - SecondsToTicks(overrun));
        // An overrun longer than a period would make this negative; the next update then restores
        // another die.
        SetTimeText(std::max(RESTORE_TIME - overrun, 0));
    }
    SetDice(true);
}

void SugorokuDiceArea::SetTimeText(int seconds) {
    // The clock calls this on each update, so the text is rebuilt only when the shown second
    // changes.
    if (std::exchange(shown_seconds, seconds) == seconds) return;
    text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    text->color.a = seconds != 0 ? 1 : 0.2f;
}

void SugorokuDiceArea::SetPlusIcon(float frame_time) {
    Manager& manager = *Manager::instance;
    // The offer stands only while a die is missing and the current throw is spent; it can be
    // touched once a video is also ready.
    const bool stands = data.dice_remind_count < DICE_MAX && sm.IsThrowSpent();
    const bool ready = stands && manager.IsVideoReady();
    plus_icon_touch->SetEnabled(ready);
    float& alpha = plus_icon->color.a;
    // While the video is still awaited, the icon is dimmed to at most half, and one already
    // fainter is not brightened.
    alpha = ready ? 1 : stands ? std::min(alpha, ALPHA) : ALPHA;

    next_video_request -= frame_time;
    // Requests are at least a second apart. The countdown goes on falling while none is needed, so
    // a later one need not wait.
    if (stands && manager.load_video.state == VideoState::NONE && next_video_request <= 0) {
        next_video_request = VIDEO_RETRY_TIME;
        manager.LoadVideo();
    }
}

void SugorokuDiceArea::TouchedPlusIcon() {
    // The completion handler is a free function that looks the data up afresh, so it does not
    // depend on this area still existing when the video ends.
    const auto watch = [] { Manager::instance->PlayVideo(PlayVideoCompleted, {}); };
    prompt = Prompt::CreateVideoSugorokuPrompt(plus_icon_touch->object(), {0.56f, 0.56f}, watch, {});
    Manager::sound->PlaySe(Sound::eSe::HUG);
}

void SugorokuDiceArea::CloseOffer() { Destroy(prompt); }

}  // namespace bm
