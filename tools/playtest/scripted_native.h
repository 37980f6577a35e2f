#pragma once

#include <map>

#include "platform/native_side.h"

namespace bm {

/// A phone's video and consent services, which answer as `behaviour` stands when they are asked.
class ScriptedNative final : public platform::NativeSide {
public:
    enum class Behaviour { OK, OFFLINE, FAIL_LOAD, FAIL_PLAY, EEA };
    static constexpr double ANSWER_SECONDS = 0.05;
    static constexpr double VIDEO_SECONDS = 0.5;

    Behaviour behaviour = Behaviour::OK;
    // How often each has been asked for.
    int loads = 0;
    int videos = 0;
    int consent_forms = 0;

    /// Tests may also send answers that nothing has asked for.
    void Send(Answer answer, double after_seconds = 0) { pending_.emplace(now_ + after_seconds, answer); }
    void Advance(double seconds) { now_ += seconds; }
    /// Drops the answers that are on their way.
    void Forget() { pending_.clear(); }

    void Init(const Setting&) override {}
    void LoadVideo() override;
    void ShowVideo() override;
    bool IsEEA() override { return behaviour == Behaviour::EEA; }
    void SetConsentForm() override;
    std::optional<Answer> NextAnswer() override;

private:
    double now_ = 0;
    std::multimap<double, Answer> pending_;
};

}  // namespace bm
