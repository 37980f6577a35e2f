/*
 * Follows one video advertisement through its states: NONE, LOADING, LOAD_COMPLETED, PLAYING and
 * back to NONE. LoadVideo and PlayVideo pass requests to WebMediator, and the videoAd... methods
 * take the answers. The player's outcome waits in two callbacks in `load_video`, of which EndVideo
 * calls one.
 */
#include "core/manager.h"
#include "core/utils.h"
#include "core/web_mediator.h"
#include "platform/host.h"
#include "platform/log.h"

namespace bm {
namespace {

void LogStep(const std::string& step, VideoState state, const std::string& more = "") {
    Utils::Log("[FARM] " + step + " : state=" + Name(state) + more);
}

}  // namespace

void Manager::VideoRwd::SetState(eState next) {
    Utils::Log("[FARM] SetState: current=" + Name(state) + " new_state=" + Name(next));
    state = next;
}

// True means that a video is loading or loaded, not that it can be played yet. False means no
// network, or a video that is still playing.
bool Manager::LoadVideo() {
    const bool reachable = App::Host().IsReachable();
    LogStep("<LoadVideo>", load_video.state,
            std::string(" --- Internet Reachability=") + (reachable ? "Reachable" : "NotReachable"));
    if (!reachable) return false;
    if (load_video.state != VideoState::NONE) return load_video.state != VideoState::PLAYING;
    load_video.SetState(VideoState::LOADING);
    WebMediator::LoadVideo();
    return true;
}

// A request made during a video is dropped, and neither of its callbacks is called.
void Manager::PlayVideo(Callback completed, Callback failed) {
    LogStep("<PlayVideo>", load_video.state);
    if (load_video.state == VideoState::PLAYING) return;
    playing_ad = true;
    // State and callbacks are set before the mediator is called, so an answer that arrives within
    // that call already finds them.
    load_video.SetState(VideoState::PLAYING);
    load_video.play_video_completed_cb = std::move(completed);
    load_video.play_video_failed_cb = std::move(failed);
    WebMediator::PlayVideo();
}

void Manager::videoAdLoaded() {
    LogStep("videoAdLoaded", load_video.state);
    // Only a pending load may complete; a late answer must not overwrite PLAYING.
    if (load_video.state == VideoState::LOADING) load_video.SetState(VideoState::LOAD_COMPLETED);
}

void Manager::videoAdFailedToLoad() {
    LogStep("videoAdFailedToLoad", load_video.state);
    if (load_video.state == VideoState::LOADING) load_video.SetState(VideoState::NONE);
}

void Manager::videoAdPlayed() {
    LogStep("videoAdPlayed", load_video.state);
    EndVideo(load_video.play_video_completed_cb);
}

void Manager::videoAdFailedToPlay() {
    LogStep("videoAdFailedToPlay", load_video.state);
    EndVideo(load_video.play_video_failed_cb);
}

void Manager::changedConsentState() { LogDebug("FARM: changedConsentState"); }

// `outcome` is taken by value because the member it comes from is cleared before the call.
void Manager::EndVideo(Callback outcome) {
    // The native side may answer twice, and the reward must not be paid twice.
    if (load_video.state != VideoState::PLAYING) return;
    // Back to NONE before the callback runs, so that the callback may itself load or play the next
    // video.
    load_video.SetState(VideoState::NONE);
    load_video.play_video_completed_cb = load_video.play_video_failed_cb = nullptr;
    Guarded(outcome);
    // If the callback has started another video, the flag stays set for that one.
    playing_ad = load_video.state == VideoState::PLAYING;
}

}  // namespace bm
