#pragma once

#include <array>
#include <string_view>

#include "engine/assets/manifest.h"
#include "platform/font.h"

namespace bm {

/// The game's lettering: one Latin font, and three that differ in how they write Chinese characters.
class Typefaces {
public:
    static constexpr int CJK_COUNT = 3;
    /// Below the baked folder's fonts/, in the order of `CustomText`'s `font`.
    static constexpr std::array<std::string_view, 1 + CJK_COUNT> FILES{"latin.ttf", "japanese.otf",
                                                                       "simplified.otf", "traditional.otf"};

    /// Reads the fonts that the manifest lists.
    explicit Typefaces(const Manifest& manifest);

    /// Which font writes the character: the Latin one if it can, or else the chosen CJK one.
    int Choose(char32_t character, int cjk) const;
    platform::Font& operator[](int font) { return fonts_[font]; }
    /// Of one line, in ems.
    float Width(std::string_view line, int cjk) const;

private:
    std::array<platform::Font, 1 + CJK_COUNT> fonts_;
};

}  // namespace bm
