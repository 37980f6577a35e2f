#pragma once

#include <string_view>

#include "platform/host.h"

namespace bm::platform {

/// From a locale such as "zh_TW.UTF-8". English for any that the game does not speak, and for a Chinese that
/// names neither its script nor a region.
Language LanguageOfLocale(std::string_view locale);
Language UserLanguage();

/// A web or store address, and nothing that another program could take for a file or an option.
bool IsSafeUrl(std::string_view url);
/// Hands a safe address to the user's browser, with no shell in between. False if it was not handed over.
bool OpenInBrowser(std::string_view url);

}  // namespace bm::platform
