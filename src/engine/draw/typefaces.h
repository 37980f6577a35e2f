#pragma once

#include <array>
#include <string_view>

#include "platform/font.h"

namespace bm {

/// The game's lettering: one Latin font, and three that differ in how they write Chinese characters.
class Typefaces {
public:
    static constexpr int CJK_COUNT = 3;

    explicit Typefaces(const std::filesystem::path& baked_folder);

    /// Which font writes the character: the Latin one if it can, or else the chosen CJK one.
    int Choose(char32_t character, int cjk) const;
    platform::Font& operator[](int font) { return fonts_[font]; }
    /// Of one line, in ems.
    float Width(std::string_view line, int cjk) const;

private:
    std::array<platform::Font, 1 + CJK_COUNT> fonts_;
};

}  // namespace bm
