#pragma once

#include <bit>
#include <string_view>

namespace bm {

/// Reads one character off the front of UTF-8 text, which must not be empty.
constexpr char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace bm
