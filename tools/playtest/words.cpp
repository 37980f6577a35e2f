/*
 * Splits one script line into typed values. The constructor cuts off the comment, and Take,
 * through which words, numbers and whole remainders pass, moves `rest_` forward and keeps it
 * trimmed. The words handed out are views into the caller's line, which must outlive them.
 * Malformed input throws with the offending text in the message.
 */
#include "playtest/words.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/node.h"

namespace bm {
namespace {

/// Three hundred years: more than any script needs, and far from overflowing a clock.
constexpr double LARGEST_NUMBER = 1e10;

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is no number, and neither is an empty text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void Expected(std::string_view what, std::string_view found) {
    throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, found));
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A # within quotes belongs to the text.
        if (line[i] == '#' && !quoted) return line.substr(0, i);
        if (line[i] == '"') quoted = !quoted;
        // Skips the escaped character, so that \" does not end the quotes.
        if (line[i] == '\\') ++i;
    }
    return line;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        if (escaped) ++i;
        plain += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

}  // namespace

std::optional<long double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<long double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

Words::Words(std::string_view line) : rest_(Trim(WithoutComment(line))) {}

void Words::RequireEnd() const {
    if (!AtEnd()) Expected("the end of the line", rest_);
}

std::string_view Words::Take(std::size_t count) {
    if (AtEnd()) throw std::runtime_error("the line ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    // `count` may be npos when a search found nothing. The first substr cuts that to what is
    // there, but as a start it would throw, hence the size of `taken`.
    rest_ = Trim(rest_.substr(taken.size()));
    return Trim(taken);
}

std::string_view Words::Word() { return Take(Peek().size()); }
std::string_view Words::Rest() { return Take(rest_.size()); }
// Without a comparison this takes the rest of the line.
std::string_view Words::UpToComparison() { return Take(rest_.find_first_of("=!<>")); }

double Words::Number() {
    const std::string_view word = Word();
    const auto number = ParseNumber(word);
    if (!number || std::abs(*number) > LARGEST_NUMBER) Expected("a number", word);
    return *number;
}

double Words::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("time cannot run backwards");
    return seconds;
}

// Braces evaluate from left to right, so x is read before y.
Vec2 Words::Point() { return {Number(), Number()}; }

platform::Preferences::Value Words::Value(Ticks now) {
    const std::string_view text = Rest();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
        return Unescape(text.substr(1, text.size() - 2));
    }
    if (text == "now") return std::to_string(now);
    if (text.starts_with("now+") || text.starts_with("now-")) {
        // The sign stays with the number: "now-600" leaves "-600", which gives the stamp 600
        // seconds before `now`.
        Words offset(text.substr(3));
        const double seconds = offset.Number();
        offset.RequireEnd();
        // A stamp is stored as text, unlike the plain integer below.
        return std::to_string(now + std::llround(seconds * TICKS_PER_SECOND));
    }
    const auto integer = ParseWhole<std::int64_t>(text);
    if (!integer) Expected("an integer, a text in quotes or a stamp", text);
    return *integer;
}

}  // namespace bm
