/*
 * Hires workers: ordinary slots for coins, special ones for watched videos. OfferHire opens the
 * prompt for one slot, and both kinds end in AddWorkerOK, which saves the hire before it touches
 * the menu, because a video can outlast the menu. All special slots share one count of views; when
 * it is full, CheckAdTimer shows the wait and then clears the count. `worker_prompt` and
 * `offered_slot` together tell which offer is on screen.
 */
#include <fmt/format.h>

#include "core/convert.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/text_data.h"
#include "core/utils.h"
#include "engine/anim/sequence.h"
#include "engine/draw/renderer.h"
#include "presentation/common/dialog.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

// In a row's own space.
constexpr Vec2 HIRE_PROMPT_POS{-0.45f, 0.42f};
constexpr std::array<Vec2, WorkerData::SPECIAL_MAX> VIDEO_PROMPT_POS{
    {{-0.45f, 0.03f}, {-0.45f, 0.03f}, {0.2f, 0.89f}, {-1.1f, 0.89f}, {0.17f, 0.89f}}};
constexpr Vec2 BALLOON_POS{-0.43f, 0.974f};
/// In the menu's space: the video window stands over the ordinary rows, so that the special ones it is about
/// stay in sight below it.
constexpr Vec2 VIDEO_WINDOW_POS{0, -0.63f};

constexpr int DIMMER_ORDER = 15000;  ///< Over the menu, but under the lifted row.
constexpr float SELECT_DELAY = 0.5f;
constexpr float WAITING_TITLE_SCALE = 4.0f / 3;

}  // namespace

int WorkerManager::HiredCount() {
    // Level 0 stands for a worker that is not hired yet.
    return static_cast<int>(std::ranges::count_if(Saved().worker_level, [](int level) { return level > 0; }));
}

void WorkerManager::OfferHire(int slot) {
    // The old prompt must go before `offered_slot` changes, since RemoveWorkerPrompt lowers the
    // row which that field names.
    RemoveWorkerPrompt();
    offered_slot = slot;
    rows[slot].SetLifted(true);
    if (slot < WorkerData::WORKER_MAX) {
        OfferForCoins(slot);
    } else {
        OfferForVideos(slot);
    }
    worker_prompt->object().Get<SpriteRenderer>("dimmer").order = DIMMER_ORDER;
}

void WorkerManager::OfferForCoins(int slot) {
    // The price depends on how many workers are hired, special ones included. The callback keeps
    // the number, so the player pays what the prompt showed.
    const int price = Price::OpenWorkerPrice(HiredCount());
    worker_prompt = Prompt::CreateCoinPrompt(
        Data::Current().coin, price, rows[slot].object(), HIRE_PROMPT_POS,
        [this, slot, price] { AddWorkerOK(slot, price); }, [this] { RemoveWorkerPrompt(); });
}

void WorkerManager::OfferForVideos(int slot) {
    const Vec2 pos = VIDEO_PROMPT_POS[slot - WorkerData::WORKER_MAX];
    worker_prompt = Prompt::CreateVideoWorkerPrompt(
        Saved().cn_worker_ad[slot], rows[slot].object(), pos, [this, slot] { PlayAd(slot); },
        [this] { RemoveWorkerPrompt(); });
    PlaceVideoWindow(worker_prompt->object());
    worker_prompt->object().Get<SpriteRenderer>("bg/portrait").sprite =
        SpriteManager::GetWorkingIcon(Convert::ToWorkerType(slot));
    cn_ad_title = Common::ShowFontVariant(worker_prompt->object(), "title/text/text");
    cn_ad_remaind_time = worker_prompt->object().Get<CustomText>("title/text_remaind");
    // This sets `shown_reminder` to 0, so the CheckAdTimer call below can put up the countdown.
    // Without it, a prompt reopened within the same second would keep the normal title.
    SetAdNormalText();
    CheckAdTimer();
}

/// The prompt stays where its row puts it; its panel and title move together to their place in the menu.
void WorkerManager::PlaceVideoWindow(Object& prompt) {
    // The shift is worked out in world space because the prompt hangs under its row, while the
    // target is given in the menu's space.
    const Vec2 shift = worker_menu->WorldTransform().Apply(VIDEO_WINDOW_POS) - prompt.WorldPosition();
    for (const char* part : {"bg", "title"}) {
        const Ref<Object> window_part = prompt.Find(part);
        window_part->SetWorldPosition(window_part->WorldPosition() + shift);
    }
}

void WorkerManager::RemoveWorkerPrompt() {
    // The return also guards the index below, as `offered_slot` is NO_SLOT until the first offer.
    if (!worker_prompt) return;
    Destroy(worker_prompt);
    rows[offered_slot].SetLifted(false);
}

void WorkerManager::AddWorkerOK(int slot, int price) {
    // The count is taken before the level goes up, so it covers only those hired earlier: the
    // first worker gets 0.
    Saved().SetWorkerRelease(slot, HiredCount());
    Saved().SetWorkerLvUP(slot);
    Saved().SetWorkerPlace(slot, WorkPlace::NONE);
    Data::Current().SetCoinCount(Data::Current().coin - price);
    // The hire is saved by now; the rest only updates rows, which need the open menu.
    if (!worker_menu) return;

    if (IsOffering(slot)) RemoveWorkerPrompt();
    rows[slot].Refresh();
    Instantiate("Prefab/worker_ok_baloon", rows[slot].object()).SetPosition(BALLOON_POS);
    Manager::sound->PlaySe(Sound::eSe::HUG);
    After(worker_menu, SELECT_DELAY, [this, slot] { TouchWorker(slot); });
}

void WorkerManager::PlayAd(int slot) {
    Manager::instance->PlayVideo(Owned(this, [this, slot] { PlayVideoCompleted(slot); }),
                                 Owned(this, [this, slot] { PlayVideoFailed(slot); }));
}

/// A view counts even if the prompt or the whole menu was closed while it played.
void WorkerManager::PlayVideoCompleted(int slot) {
    WorkerData& saved = Saved();
    saved.SetWorkerAd(slot);
    saved.SetWorkerAdLimit();
    // The view that fills the limit starts the wait that CheckAdTimer measures.
    if (saved.cn_ad_limit >= WorkerData::CN_WORKER_AD_LIMIT_MAX) saved.SetRestoreTime(Clock::Now());

    if (saved.cn_worker_ad[slot] >= WorkerData::CN_WORKER_AD_MAX) {
        // The views were the payment, so no coins are taken.
        AddWorkerOK(slot, 0);
    } else if (IsOffering(slot)) {
        // Opening the offer again builds the prompt from the new counts.
        OfferHire(slot);
    }
    Manager::instance->LoadVideo();
}

void WorkerManager::PlayVideoFailed(int slot) {
    Utils::Log("CN Worker Ad: PlayVideoFailed");
    if (IsOffering(slot)) RemoveWorkerPrompt();
    Manager::instance->LoadVideo();
}

/// The window of videos is renewed only here, while a video prompt is open.
void WorkerManager::CheckAdTimer() {
    WorkerData& saved = Saved();
    // `cn_ad_title` doubles as the sign that a video prompt is open.
    if (!cn_ad_title || saved.cn_ad_limit < WorkerData::CN_WORKER_AD_LIMIT_MAX) return;
    const int reminder = WorkerData::RESTORE_TIME - SecondsSince(saved.cn_ad_update_time);
    // A clock set back could stretch the wait past RESTORE_TIME, so it ends the wait at once.
    const bool clock_set_back = Clock::Now() < saved.cn_ad_update_time;
    if (reminder > 0 && !clock_set_back) return SetAdLimitText(reminder);

    saved.ResetWorkerAdLimit();
    saved.SetRestoreTime(0);
    SetAdNormalText();
}

void WorkerManager::SetAdNormalText() {
    shown_reminder = 0;
    cn_ad_title->SetText(fmt::format("{}:{}/{}", TextData::Get(TextData::WORKER_VIDEO), Saved().cn_ad_limit,
                                     WorkerData::CN_WORKER_AD_LIMIT_MAX));
    cn_ad_title->object().scale = Vec2(1);
    cn_ad_remaind_time->object().SetActive(false);
}

void WorkerManager::SetAdLimitText(int reminder) {
    // Update leads here every frame during the wait, so the text is rebuilt only when the second
    // changes.
    if (std::exchange(shown_reminder, reminder) == reminder) return;
    cn_ad_title->SetText(TextData::Get(TextData::WAITING_TIME));
    cn_ad_title->object().scale = Vec2(WAITING_TITLE_SCALE);
    // With 3725 seconds left, 3725 / 3600 is 1, 3725 / 60 % 60 is 62 % 60 = 2, and 3725 % 60 is 5,
    // which shows 01:02:05.
    cn_ad_remaind_time->SetText(
        fmt::format("{:02}:{:02}:{:02}", reminder / 3600, reminder / 60 % 60, reminder % 60));
    cn_ad_remaind_time->object().SetActive(true);
}

}  // namespace bm
