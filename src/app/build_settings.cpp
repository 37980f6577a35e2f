/*
 * Turns the macros that the build defines into typed constants for the rest of the game. The
 * values are fixed at compile time, so code that runs during static initialisation can already
 * read them.
 */
#include "app/build_settings.h"

namespace bm::BuildSettings {

// A constexpr at namespace scope would be private to this file; the extern declaration in the
// included header is what lets others link to it.
constexpr platform::NativeSide::Setting NATIVE{
    .log_tag = BRINDLEMOOR_LOG_TAG,
    .publisher_id = BRINDLEMOOR_AD_PUBLISHER_ID,
    .android = {BRINDLEMOOR_AD_APP_ID, BRINDLEMOOR_AD_FIRST_UNIT, BRINDLEMOOR_AD_SECOND_UNIT,
                BRINDLEMOOR_AD_VIDEO_UNIT},
    .privacy_policy_url = BRINDLEMOOR_PRIVACY_POLICY_URL,
    .object_name = "Manager",
};

constexpr std::string_view ANDROID_ID = BRINDLEMOOR_ANDROID_ID;
constexpr std::string_view ANDROID_DETAILS_URL = BRINDLEMOOR_ANDROID_DETAILS_URL;
constexpr std::string_view ANDROID_PAGE_URL = BRINDLEMOOR_ANDROID_PAGE_URL;
constexpr std::string_view ANDROID_PAGE_URL_JP = BRINDLEMOOR_ANDROID_PAGE_URL_JP;
constexpr std::string_view IOS_PAGE_URL = BRINDLEMOOR_IOS_PAGE_URL;
constexpr std::string_view IOS_PAGE_URL_JP = BRINDLEMOOR_IOS_PAGE_URL_JP;
constexpr std::string_view STORE_SITE_URL = BRINDLEMOOR_STORE_SITE_URL;
constexpr std::string_view SOCIAL_PAGE_URL = BRINDLEMOOR_SOCIAL_PAGE_URL;
constexpr std::string_view OTHER_APP_ID = BRINDLEMOOR_OTHER_APP_ID;

}  // namespace bm::BuildSettings
