/*
 * Carries a paid build from the coin prompt to the tap that takes it into use. The saved start
 * alone tells whether a build is under way, while finished_ and builder_called_ live in memory and
 * are worked out anew once ShowBar runs a bar from that start. The bar's end and a watched video
 * both lead to Finish; ConstructIconUp then clears the state for the next purchase.
 */
#include "presentation/common/expansion.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/app.h"
#include "presentation/common/icons.h"
#include "presentation/common/present.h"
#include "presentation/progress.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr int SHORTEST_WAIT_WORTH_A_VIDEO = 180;
constexpr int LOCK_ORDER = 22000;
constexpr int BAR_RAISE = 300;

}  // namespace

Object& Expansion::CreateLock(Object& parent, int need_level, Callback tapped) {
    return Common::CreateLockIcon(parent, Data::Current().level, need_level, tapped, LOCK_ORDER, true, true)
        .object();
}

void Expansion::AskToBuy(int price, Object& parent, Vec2 pos, Callback bought) {
    if (prompt_ || IsUnderWay()) return;
    const Callback buy = [this, price, bought] {
        Destroy(prompt_);
        // The balance is read again at the OK, so coins earned while the prompt was open are not
        // lost.
        Data::Current().SetCoinCount(Data::Current().coin - price);
        site_.set_start(Clock::Now());
        bought();
    };
    const Callback cancel = [this] {
        site_.cancelled();
        Destroy(prompt_);
    };
    prompt_ = Prompt::CreateCoinPrompt(Data::Current().coin, price, parent, pos, Owned(this, buy),
                                       Owned(this, cancel));
}

Progress& Expansion::ShowBar(Object& parent, int base_order, Vec2 pos) {
    // The exchange leaves the flag set, so showing the bar again during one build calls no second
    // builder.
    if (!finished_ && !std::exchange(builder_called_, true)) site_.call_builder();
    Destroy(progress_);
    Progress& bar = Instantiate("Prefab/progress_1", parent).Get<Progress>();
    bar.Loop(site_.start(), UPDATE_TIME, Owned(this, [this] { Finish(); }));
    bar.SetOrderInLayer(base_order + BAR_RAISE);
    bar.object().SetPosition(pos);
    bar.Show();
    progress_ = bar;
    return bar;
}

TouchEvent& Expansion::ShowIcon(Object& parent) {
    Destroy(icon_);
    icon_ = Common::CreateConstructIcon(parent, Owned(this, [this] { ConstructIconUp(); }));
    // Finish can only change an icon that exists at that moment; one made later gets its finished
    // look here.
    if (finished_) Common::ResetPushIcon(*icon_);
    return *icon_;
}

bool Expansion::OfferVideo(Object& interior, Vec3 pos) {
    if (!IsUnderWay() || finished_) return false;
    const int remaining = UPDATE_TIME - SecondsSince(site_.start());
    Utils::Log(fmt::format("Construct reminder_sec= {}", remaining));
    // Of 600 seconds, 420 gone leaves 180 and the video is still offered; 421 leaves 179 and it is
    // not.
    if (remaining < SHORTEST_WAIT_WORTH_A_VIDEO) return false;

    const auto make_box = [room = Ref(&interior), pos](Callback ok, Callback cancel) -> Ref<Object> {
        if (!room) return {};
        return Common::CreatePresentConstructBox(*room, pos, Common::INTERIOR_BOX_ORDER, ok, cancel);
    };
    return video_.Offer(site_.video, site_.name + " : PlayVideo", make_box, [this] { FinishByVideo(); });
}

void Expansion::FinishByVideo() {
    // Dating the start back is what keeps the build finished after a restart.
    site_.set_start(Clock::Now() - SecondsToTicks(UPDATE_TIME));
    if (progress_) progress_->ChangeEndTime(2);
    Finish();
}

void Expansion::Finish() {
    // The bar and the video can both arrive here for one build. The first does the work and the
    // second returns.
    if (std::exchange(finished_, true)) return;
    video_.End();
    if (std::exchange(builder_called_, false)) site_.release_builder();
    if (icon_) Common::ResetPushIcon(*icon_);
    Data::Current().Save();
}

void Expansion::ConstructIconUp() {
    site_.icon_tapped();
    if (!finished_) return Manager::sound->PlaySe(Sound::eSe::BEEP);
    Manager::sound->ClickSound();
    Manager::sound->PlaySe(Sound::eSe::APPEAR);
    Destroy(progress_);
    Destroy(icon_);
    // If this stayed set, the next build would show a finished icon at once and its Finish would
    // do nothing.
    finished_ = false;
    site_.set_start(0);
    site_.take_into_use();
}

}  // namespace bm
