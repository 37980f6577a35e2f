#include "platform/desktop/system.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL_misc.h>

namespace bm::platform {

Language LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    if (language == "ja") return Language::JAPANESE;
    if (language != "zh") return Language::ENGLISH;

    const std::string_view variant = locale.substr(std::min(language.size() + 1, locale.size()));
    for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (variant.starts_with(traditional)) return Language::CHINESE_TRADITIONAL;
    }
    return Language::CHINESE_SIMPLIFIED;
}

Language UserLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return Language::ENGLISH;
}

bool IsSafeUrl(std::string_view url) {
    const bool known =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    return known && std::ranges::all_of(url, [](unsigned char c) { return c > ' '; });
}

bool OpenInBrowser(std::string_view url) {
    return IsSafeUrl(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace bm::platform
