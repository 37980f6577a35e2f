/*
 * Finds the user's language in the environment and passes addresses to the browser. UserLanguage
 * takes the first variable that is set and not empty, and LanguageOfLocale reduces its value to a
 * language of the game, with English as the fallback. OpenInBrowser hands on only what IsSafeUrl
 * accepts.
 */
#include "platform/desktop/system.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ranges>
#include <string>

#include <SDL_misc.h>

namespace bm::platform {

namespace {

/// The subtags that say which Chinese is meant, in lower case. "zh" alone could be either, and is neither.
constexpr std::pair<std::string_view, Language> tCHINESE[] = {
    {"hant", Language::CHINESE_TRADITIONAL}, {"tw", Language::CHINESE_TRADITIONAL},
    {"hk", Language::CHINESE_TRADITIONAL},   {"mo", Language::CHINESE_TRADITIONAL},
    {"hans", Language::CHINESE_SIMPLIFIED},  {"cn", Language::CHINESE_SIMPLIFIED},
    {"sg", Language::CHINESE_SIMPLIFIED},    {"my", Language::CHINESE_SIMPLIFIED}};

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a tag such as "zh-Hant-TW"; of a list, the first.
    std::string name(locale.substr(0, locale.find_first_of(".@:")));
    // Makes both notations alike: "zh-Hant-TW" becomes "zh_hant_tw". The character is taken as
    // unsigned because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return c == '-' ? '_' : std::tolower(c); });
    const std::string_view language = std::string_view(name).substr(0, name.find('_'));
    if (language == "ja") return Language::JAPANESE;
    if (language != "zh") return Language::ENGLISH;

    // The leftmost known subtag decides, so in "zh_hant_cn" the script wins over the region.
    for (const auto subtag : std::views::split(name, '_') | std::views::drop(1)) {
        for (const auto& [tag, chinese] : tCHINESE) {
            if (std::string_view(subtag.begin(), subtag.end()) == tag) return chinese;
        }
    }
    return Language::ENGLISH;
}

Language UserLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A language the game lacks also ends the search: with LANGUAGE=fr the result is English,
        // even if LANG is ja_JP.
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return Language::ENGLISH;
}

bool IsSafeUrl(std::string_view url) {
    const bool known =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    // Refuses spaces, tabs and line breaks; as unsigned values, the bytes of UTF-8 letters pass.
    return known && std::ranges::all_of(url, [](unsigned char c) { return c > ' '; });
}

bool OpenInBrowser(std::string_view url) {
    // The copy supplies the terminating null, which a string_view need not have.
    return IsSafeUrl(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace bm::platform
