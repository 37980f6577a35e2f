/*
 * Runs one present box as a chain of timed steps: look for a loaded video, put the box up, play
 * the video on a yes, then give the gift or wait and look again. Waiting goes through `Wait`,
 * whose timer lives in `wait_`, so a new wait drops the one before. The answers of the prompt and
 * the video live in `answers_` instead, which `Clear` leaves alone and `End` replaces. `offering_`
 * keeps a late answer from reviving an offer that has been cleared.
 */
#include "presentation/common/video_offer.h"

#include "core/manager.h"
#include "core/timer.h"
#include "core/utils.h"
#include "engine/app.h"

namespace bm {

// The first look comes after 3 seconds; an untouched box then shows for 30 and hides for 30 in
// turn.
const VideoOffer::Timing VideoOffer::ON_A_PLOT{.first_look = 3,
                                               .look_again = 2,
                                               .shown_for = 30,
                                               .hidden_for = 30,
                                               .after_cancel = 30,
                                               .after_failure = 30};
const VideoOffer::Timing VideoOffer::SILO_OR_HOTEL_BUILD{.look_again = 1, .after_failure = 3};
const VideoOffer::Timing VideoOffer::SHOP_BUILD{.look_again = 1, .gives_up = true, .after_failure = 3};
const VideoOffer::Timing VideoOffer::SALE_INSIDE{.look_again = 2,
                                                 .gives_up = true,
                                                 .after_failure = 3,
                                                 .waits_twice = true,
                                                 .waiting_log = "[FARM] ShowPresentSale: state= "};
const VideoOffer::Timing VideoOffer::SALE_OUTSIDE{
    .look_again = 2, .gives_up = true, .shown_for = 30, .after_failure = 3, .waits_twice = true};
// All defaults: one look with no delay, and if no video is ready then, no other.
const VideoOffer::Timing VideoOffer::SILO_SPEED_UP{};

bool VideoOffer::Offer(const Timing& timing, std::string log_stem, MakeBox make_box, Callback gift) {
    Clear();
    if (!Manager::instance->LoadVideo()) return false;
    timing_ = timing;
    log_stem_ = std::move(log_stem);
    make_box_ = std::move(make_box);
    gift_ = std::move(gift);
    offering_ = true;
    LookAfter(timing_.first_look);
    return true;
}

void VideoOffer::Clear() {
    offering_ = false;
    wait_.reset();
    Destroy(box_);
}

void VideoOffer::End() {
    Clear();
    answers_ = std::make_unique<Entity>();
}

void VideoOffer::Look() {
    Manager& manager = *Manager::instance;
    if (manager.IsVideoReady()) return PutUp();
    if (!timing_.waiting_log.empty())
        Utils::Log(std::string(timing_.waiting_log) + Name(manager.load_video.state));
    const bool refused = manager.load_video.state == VideoState::NONE && !manager.LoadVideo();
    if (!(refused && timing_.gives_up)) LookAfter(timing_.look_again);
}

void VideoOffer::PutUp() {
    box_ = make_box_(UntilEnd([this] { Watch(); }), UntilEnd([this] { LookAfter(timing_.after_cancel); }));
    if (!box_) return Clear();
    Wait(timing_.shown_for, [this] {
        // A box that has gone was tapped, and what follows is up to its prompt.
        if (box_) LookAfter(timing_.hidden_for);
    });
}

void VideoOffer::Watch() {
    const Callback completed = UntilEnd([this] {
        Utils::Log(log_stem_ + "Completed");
        // Cleared before the gift is given, since clearing afterwards would drop an offer that the
        // gift had started.
        Clear();
        gift_();
    });
    const Callback failed = UntilEnd([this] { Fail(); });
    // The next video is asked for outside the owned callback, so also when `End` has dropped the
    // outcome.
    const auto and_load_next = [](Callback outcome) {
        return [outcome] {
            outcome();
            Manager::instance->LoadVideo();
        };
    };
    Manager::instance->PlayVideo(and_load_next(completed), and_load_next(failed));
}

void VideoOffer::Fail() {
    Utils::Log(log_stem_ + "Failed");
    if (!timing_.waits_twice) return LookAfter(timing_.after_failure);
    // With `after_failure` at 3 and both requests accepted, the next look comes 6 seconds after
    // the failure. A refusal at either step ends the chain.
    AskAgain([this] { AskAgain([this] { Look(); }); });
}

void VideoOffer::AskAgain(Callback then) {
    Destroy(box_);
    Wait(Manager::instance->LoadVideo() ? timing_.after_failure : NEVER, std::move(then));
}

void VideoOffer::LookAfter(int seconds) {
    Destroy(box_);
    Wait(seconds, [this] { Look(); });
}

void VideoOffer::Wait(int seconds, Callback then) {
    wait_ = std::make_unique<Entity>();
    // After `Clear`, an open prompt can still be cancelled and lead here; with no offer, nothing
    // is scheduled.
    if (offering_ && seconds != NEVER) Timer::Create(Clock::Now(), seconds, std::move(then), *wait_);
}

Callback VideoOffer::UntilEnd(Callback call) const { return Owned(*answers_, std::move(call)); }

}  // namespace bm
