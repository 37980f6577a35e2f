/*
 * Reads an element's attributes as typed values and blames the element's file and line for bad
 * ones. The getters fetch their text through String, which marks the attribute as read, and
 * malformed text ends in Fail, which throws. RejectUnread relies on those marks, so it belongs
 * after the last getter.
 */
#include "engine/assets/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace bm {
namespace {

const Node::Attribute* Find(const Node& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &Node::Attribute::name);
    return found == node.attributes.end() ? nullptr : &*found;
}

// from_chars stops at the first character it cannot use, so comparing the end rejects "12px". It
// skips no white space and takes no leading plus, which is why callers trim first. Empty and
// out-of-range text fail too.
template <class Number, class... Base>
bool ReadWhole(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end();
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The words are views into `text` and must not outlive it. " a  b " gives "a" and "b"; blank text
// gives none.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.begin(), std::ranges::find_if(text, IsSpace));
        text.remove_prefix(words.back().size());
    }
    return words;
}

bool Node::Has(std::string_view attribute) const { return Find(*this, attribute) != nullptr; }

std::string_view Node::String(std::string_view attribute) const {
    if (!Has(attribute)) Fail(fmt::format("<{}> needs the attribute '{}'", name, attribute));
    return String(attribute, {});
}

std::string_view Node::String(std::string_view attribute, std::string_view fallback) const {
    const Attribute* found = Find(*this, attribute);
    if (!found) return fallback;
    // Has does not set this mark, so merely testing for an attribute leaves it unread.
    found->was_read = true;
    return found->value;
}

std::vector<std::string_view> Node::Words(std::string_view attribute) const {
    return SplitWords(String(attribute, {}));
}

int Node::Int(std::string_view attribute, int fallback) const {
    if (!Has(attribute)) return fallback;
    const std::string_view value = String(attribute);
    int number = 0;
    if (!ReadWhole(Trim(value), number)) Fail(fmt::format("'{}' is not a whole number", value));
    return number;
}

float Node::Float(std::string_view attribute) const { return ParseFloat(String(attribute)); }

float Node::Float(std::string_view attribute, float fallback) const {
    return Has(attribute) ? Float(attribute) : fallback;
}

bool Node::Bool(std::string_view attribute, bool fallback) const {
    return Has(attribute) ? ParseBool(String(attribute)) : fallback;
}

int Node::Choice(std::string_view attribute, std::initializer_list<std::string_view> words) const {
    // The match is exact and untrimmed, so " left" is not "left". The result is a position, so
    // reordering a caller's words changes what its numbers mean.
    const auto found = std::ranges::find(words, String(attribute));
    if (found == words.end()) Fail(fmt::format("{} cannot be \"{}\"", attribute, String(attribute)));
    return int(found - words.begin());
}

Vec2 Node::Pair(std::string_view attribute, Vec2 fallback) const {
    return Has(attribute) ? ParsePair(String(attribute)) : fallback;
}

Vec3 Node::Point(std::string_view attribute, Vec3 fallback) const {
    if (!Has(attribute)) return fallback;
    const auto words = Words(attribute);
    if (words.size() != 2 && words.size() != 3) {
        Fail(fmt::format("'{}' is not two or three numbers", String(attribute)));
    }
    return {ParseFloat(words[0]), ParseFloat(words[1]),
            words.size() == 3 ? ParseFloat(words[2]) : fallback.z};
}

Color Node::Colour(std::string_view attribute, Color fallback) const {
    return Has(attribute) ? ParseColour(String(attribute)) : fallback;
}

float Node::ParseFloat(std::string_view value) const {
    float number = 0;
    // from_chars accepts "inf" and "nan", so they have to be ruled out separately.
    if (!ReadWhole(Trim(value), number) || !std::isfinite(number)) {
        Fail(fmt::format("'{}' is not a number", value));
    }
    return number;
}

bool Node::ParseBool(std::string_view value) const {
    value = Trim(value);
    if (value != "true" && value != "false") Fail(fmt::format("'{}' is neither true nor false", value));
    return value == "true";
}

Vec2 Node::ParsePair(std::string_view value) const {
    const auto words = SplitWords(value);
    if (words.empty() || words.size() > 2) Fail(fmt::format("'{}' is not one or two numbers", value));
    // With a single word, front and back are the same one, so "4" gives 4 for both.
    return {ParseFloat(words.front()), ParseFloat(words.back())};
}

Color Node::ParseColour(std::string_view value) const {
    value = Trim(value);
    unsigned bits = 0;
    if (value.starts_with('#') && ReadWhole(value.substr(1), bits, 16)) {
        // Multiplying by 0x11 doubles a hex digit: "#f80" gives 0xff, 0x88 and 0, the same as
        // "#ff8800". Index 0 is the rightmost digit.
        const auto nibble = [&](int index) { return int(bits >> 4 * index & 0xf) * 0x11; };
        const auto byte = [&](int index) { return int(bits >> 8 * index & 0xff); };
        // The number of digits decides the layout, since `bits` has lost any leading zeros. Other
        // lengths, such as "#ff80", leave the switch and fail.
        switch (value.size() - 1) {
            case 3: return Color::Bytes(nibble(2), nibble(1), nibble(0));
            case 6: return Color::Bytes(byte(2), byte(1), byte(0));
            case 8: return Color::Bytes(byte(3), byte(2), byte(1), byte(0));
        }
    }
    Fail(fmt::format("'{}' is not a colour", value));
}

void Node::Fail(std::string_view reason) const {
    std::string message = fmt::format("{}:{}: {}", file, line, reason);
    // A quoted attribute value may contain newlines, and the message has to stay on one line.
    std::ranges::replace(message, '\n', ' ');
    throw AssetError(message);
}

void Node::RejectUnread() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.was_read) Fail(fmt::format("<{}> has no use for '{}'", name, attribute.name));
    }
}

}  // namespace bm
