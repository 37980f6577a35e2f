/*
 * Draws a progress bar in one of three ways: a countdown on the wall clock, a countdown on played
 * time, or a single fill that removes itself. `Loop`, `SiloTimer` and `Once` store their settings
 * and then call `Begin`; `Update` goes on from there by `type`. Both countdowns end in
 * `CountDown`, which sets the bar and calls back when the time is up. The fill level is a frozen
 * frame of one clip, so it and the end clip take turns on the same animation.
 */
#include "presentation/progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "platform/log.h"

namespace bm {
namespace {

constexpr std::string_view FILL_CLIP = "progress_fill";
constexpr std::string_view END_CLIP = "progress_end";

}  // namespace

void Progress::Configure(const Node& node) {
    bar_sprite = CurrentAssets().ResolveSprite(node, node.String("bar"));
    fix_bar_sprite = CurrentAssets().ResolveSprite(node, node.String("full"));
}

void Progress::Awake() {
    const auto part = [this](std::string_view path) {
        auto& renderer = object().Get<SpriteRenderer>(path);
        return Parts{renderer, renderer.color};
    };
    // The bar must stay second, as `parts[1]` is taken for it below. The colours kept here are put
    // back by `SetPartsVisible`.
    parts = {part("frame"), part("frame/bar"), part("frame/shadow")};
    bar = parts[1].sr;
    anim = object().Get<Animation>();
    text_mesh = object().Get<CustomText>("text");
}

void Progress::Begin(eType kind) {
    type = kind;
    state = eSTATE::RUN;
    elapsed_time = fill = 0;
    bar->sprite = bar_sprite;
    text_mesh->object().SetActive(false);
    SetPartsVisible(kind != eType::LOOP);
    // Played directly, because `Fill` skips a level equal to the 0 that `fill` has just been
    // given.
    HoldFillClip();
}

Ticks Progress::Loop(Ticks start_time, int seconds, Callback call_fix) {
    seconds = std::max(seconds, 1);
    loop = {.start_time = start_time, .sec = seconds, .reminder = seconds, .call = std::move(call_fix)};
    Begin(eType::LOOP);
    return SecondsToTicks(seconds);
}

bool Progress::Show() {
    if (type != eType::LOOP) return false;
    state = eSTATE::SHOW;
    SetPartsVisible(true);
    HoldFillClip();
    return true;
}

bool Progress::Hide(float delay) {
    if (type != eType::LOOP) return false;
    elapsed_time = 0;
    loop.hide_delay = delay;
    // From `PRE_HIDE` the bar goes on to the end clip, after which `UpdateLoop` comes back here
    // with a delay of 0 to hide the parts. The countdown itself goes on.
    state = delay > 0 ? eSTATE::PRE_HIDE : eSTATE::RUN;
    if (state == eSTATE::RUN) SetPartsVisible(false);
    return true;
}

// Counted from the start, not from now: 2 given 50 seconds into a wait ends it at the next count.
void Progress::ChangeEndTime(int seconds) {
    if (type == eType::LOOP) loop.sec = seconds;
}

void Progress::Once(float start_fill, float end_fill, float dulation, float life_time) {
    // `life_time` runs from the start, fill included, with one second added.
    once = {start_fill, end_fill, dulation, life_time + 1};
    Begin(eType::ONCE);
    Fill(start_fill);
}

void Progress::Once(float level, float life_time) {
    once = {level, level, 0, life_time};
    Begin(eType::ONCE);
    Fill(level);
    if (level >= 1) bar->sprite = fix_bar_sprite;
}

int Progress::SiloTimer(float elapsed, int seconds, Callback call_fix) {
    loop = {.sec = seconds, .reminder = seconds, .call = std::move(call_fix)};
    elapsed_speed_up_time = elapsed;
    // Lets the static `SetElapseTime` find the running timer and save its time.
    instance = this;
    Begin(eType::SPEED_UP);
    return seconds;
}

void Progress::SetElapseTime() {
    if (instance) Data::Current().sailo_data.SetSpeedUpTime(instance->elapsed_speed_up_time);
}

void Progress::SetTextVisibility(bool visibility, Vec2 pos, Color color, int order_in_layer) {
    if (type != eType::LOOP && type != eType::SPEED_UP) return LogError("Error: LOOP以外で使用できません。");
    text_mesh->object().SetActive(visibility);
    if (!visibility) return;
    SetReminderTimeText();
    text_mesh->object().SetPosition(pos);
    text_mesh->color = color;
    if (order_in_layer == KEEP_ORDER) return;
    text_mesh->SetOrderInLayer(order_in_layer);
    text_mesh->object().Get<SpriteRenderer>("plate").order = order_in_layer - 1;
}

void Progress::SetOrderInLayer(int order_in_layer) { Utils::SetOrderInLayer(object(), order_in_layer); }

void Progress::Update(float frame_time) {
    switch (type) {
        case eType::LOOP: return UpdateLoop(frame_time);
        case eType::ONCE: return UpdateOnce(frame_time);
        case eType::SPEED_UP: return UpdateSpeedUp(frame_time);
        case eType::NONE: return;
    }
}

void Progress::UpdateLoop(float frame_time) {
    if (state == eSTATE::HIDE && !anim->IsPlaying()) Hide(0);
    if (state == eSTATE::PRE_HIDE) {
        elapsed_time += frame_time;
        if (elapsed_time > loop.hide_delay) PlayEndClip();
    }
    // Filling would put the fill clip in place of the end clip. The clock runs on meanwhile, so
    // the count catches up afterwards.
    if (state != eSTATE::HIDE)
        CountDown(SecondsBetween(Clock::Now(), loop.start_time + SecondsToTicks(loop.sec)));
}

void Progress::UpdateSpeedUp(float frame_time) {
    // Time spent on an ad does not use up the speed-up.
    if (Manager::instance->playing_ad) return;
    elapsed_speed_up_time += frame_time;
    CountDown(static_cast<int>(loop.sec - elapsed_speed_up_time));
}

void Progress::UpdateOnce(float frame_time) {
    if (state == eSTATE::HIDE) {
        if (!anim->IsPlaying()) Destroy(object());
        return;
    }
    elapsed_time += frame_time;
    const bool filled = elapsed_time >= once.dulation;
    // A duration of 0 counts as filled at once, so the division is not reached.
    Fill(filled ? once.e_time : Lerp(once.s_time, once.e_time, elapsed_time / once.dulation));
    if (filled && once.e_time >= 1) bar->sprite = fix_bar_sprite;
    if (elapsed_time > once.life_time) PlayEndClip();
}

void Progress::CountDown(int remaining) {
    if (loop.fix) return;
    // More left than the whole means that the clock was set back, and the wait could be any length.
    if (remaining > 0 && remaining <= loop.sec) {
        if (std::exchange(loop.reminder, remaining) != remaining) SetReminderTimeText();
        // With 30 of 120 seconds left the bar stands at 0.75.
        Fill(static_cast<float>(loop.sec - remaining) / loop.sec);
        return;
    }
    // Set before the call, so that the check at the top keeps later frames from calling again.
    loop.fix = true;
    bar->sprite = fix_bar_sprite;
    text_mesh->object().SetActive(false);
    Fill(1);
    loop.call();
}

void Progress::SetReminderTimeText() {
    // The full length is not written; the first text comes once the count has dropped. Minutes are
    // not split into hours: 125 seconds read 02:05, and 3700 read 61:40.
    if (loop.reminder >= loop.sec) return;
    text_mesh->SetText(fmt::format("{:02}:{:02}", loop.reminder / 60, loop.reminder % 60));
    text_mesh->object().Child("plate").SetActive(true);
}

void Progress::Fill(float level) {
    if (std::exchange(fill, level) != level) HoldFillClip();
}

void Progress::HoldFillClip() { anim->Play(FILL_CLIP, 0, fill); }

void Progress::SetPartsVisible(bool visible) {
    for (const Parts& part : parts) {
        part.sr->enabled = visible;
        part.sr->color = part.color;
    }
}

void Progress::PlayEndClip() {
    state = eSTATE::HIDE;
    anim->Play(END_CLIP, 1, 0);
}

}  // namespace bm
