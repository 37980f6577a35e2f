#pragma once

#include <optional>
#include <string_view>

namespace bm::platform {

/// The phone's reward videos and ad consent. A request returns at once; its answer is collected on a later
/// frame.
class NativeSide {
public:
    struct AdUnitID {
        std::string_view app, first_unit, second_unit, video;
    };

    struct Setting {
        std::string_view log_tag;
        std::string_view publisher_id;
        AdUnitID android;
        std::string_view privacy_policy_url;
        std::string_view object_name;  ///< The scene object that the answers are for.
    };

    enum class Answer {
        VIDEO_LOADED,
        VIDEO_FAILED_TO_LOAD,
        VIDEO_PLAYED,
        VIDEO_FAILED_TO_PLAY,
        CONSENT_CHANGED
    };

    virtual ~NativeSide() = default;

    /// Once in an app run, before anything else.
    virtual void Init(const Setting& setting) = 0;
    virtual void LoadVideo() = 0;
    virtual void ShowVideo() = 0;
    /// The user lives where the consent form is required.
    virtual bool IsEEA() = 0;
    virtual void SetConsentForm() = 0;

    /// Takes the oldest answer that has arrived, if any.
    virtual std::optional<Answer> NextAnswer() = 0;
};

}  // namespace bm::platform
