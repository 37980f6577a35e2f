/*
 * Queues an answer for each request, with its outcome fixed at that moment, and hands it out once
 * the clock has reached it.
 */
#include "playtest/scripted_native.h"

namespace bm {

void ScriptedNative::LoadVideo() {
    ++loads;
    const bool fails = behaviour == Behaviour::FAIL_LOAD || behaviour == Behaviour::OFFLINE;
    Send(fails ? Answer::VIDEO_FAILED_TO_LOAD : Answer::VIDEO_LOADED, ANSWER_SECONDS);
}

void ScriptedNative::ShowVideo() {
    ++videos;
    Send(behaviour == Behaviour::FAIL_PLAY ? Answer::VIDEO_FAILED_TO_PLAY : Answer::VIDEO_PLAYED,
         VIDEO_SECONDS);
}

void ScriptedNative::SetConsentForm() {
    ++consent_forms;
    Send(Answer::CONSENT_CHANGED, ANSWER_SECONDS);
}

std::optional<ScriptedNative::Answer> ScriptedNative::NextAnswer() {
    // The map is sorted by time, so if the first answer is not due, none is.
    if (pending_.empty() || pending_.begin()->first > now_) return {};
    return pending_.extract(pending_.begin()).mapped();
}

}  // namespace bm
