/*
 * Turns a key's pattern and indices into its spelling, in a buffer of fixed size.
 */
#include "core/data/keys.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "core/data/data.h"

namespace bm::key {

std::string_view Form::LoadedSuffix() { return Data::suf; }

void Spelt::Append(std::string_view text) {
    if (size_ + text.size() > CAPACITY)
        throw std::length_error(fmt::format("The key {}{} is too long.", std::string_view(*this), text));
    std::ranges::copy(text, letters_.begin() + size_);
    size_ += text.size();
}

Spelt Form::Spell(std::initializer_list<int> indices, std::string_view suffix) const {
    Spelt key;
    const int* index = indices.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Indices fill the `#` signs from left to right. A `#` without an index stays in the key,
        // and surplus indices are ignored.
        if (pattern[at] == '#' && index != indices.end()) {
            // Twelve characters hold any 32-bit int, as -2147483648 takes eleven.
            std::array<char, 12> digits{};
            const auto end = std::to_chars(digits.begin(), digits.end(), *index++).ptr;
            key.Append({digits.begin(), end});
        } else {
            key.Append(pattern.substr(at, 1));
        }
    }
    if (per_farm) key.Append(suffix);
    return key;
}

}  // namespace bm::key
