#pragma once

#include <string_view>

#include "platform/native_side.h"

/// The addresses and identifiers of a published game. Each is empty unless the build is given it, as in
/// `cmake -DBRINDLEMOOR_PRIVACY_POLICY_URL=...`; app/build_settings.cmake lists them.
namespace bm::BuildSettings {

extern const platform::NativeSide::Setting NATIVE;

/// The game's identifier in the Android store, and the address to which an identifier is added to give a
/// page.
extern const std::string_view ANDROID_ID, ANDROID_DETAILS_URL;
/// The game's store pages, for a shared screenshot.
extern const std::string_view ANDROID_PAGE_URL, ANDROID_PAGE_URL_JP, IOS_PAGE_URL, IOS_PAGE_URL_JP;
extern const std::string_view STORE_SITE_URL, SOCIAL_PAGE_URL;
/// The Android identifier of the maker's other app.
extern const std::string_view OTHER_APP_ID;

}  // namespace bm::BuildSettings
