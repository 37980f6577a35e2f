/*
 * Reads and writes single values of the saved game, checking each one as it is read. The public
 * readers differ only in what they accept, and all pass through `Read`, which handles missing and
 * refused values alike for them. Ints and flags are kept as integers, while stamps and seconds are
 * kept as text. The count and the last line of the refusals are shared by all reads and are not
 * reset here.
 */
#include "core/data/saved.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace bm::saved {
namespace {

using Value = platform::Preferences::Value;

constexpr Ticks END_OF_YEAR_9999 = 3'155'378'975'999'999'999;
constexpr float LONGEST_SECONDS = 1e6f;

int refused_count = 0;
std::string last_refused;

platform::Preferences& Store() { return App::Host().preferences(); }

void Refuse(std::string line) {
    LogError(line);
    ++refused_count;
    last_refused = std::move(line);
}

std::string Show(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? fmt::format("{:?}", *text) : std::to_string(std::get<std::int64_t>(value));
}

/// `interpret` gives nothing for a value that cannot be used.
template <class T>
T Read(std::string_view key, T fallback, auto interpret) {
    // A missing key is normal and is not counted as refused.
    const Value* stored = Store().Find(key);
    if (!stored) {
        // The field that falls back is saved when it changes, often in the middle of play.
        Store().MakeRoomFor(key);
        return fallback;
    }
    if (const std::optional<T> value = interpret(*stored)) return *value;
    Refuse(
        fmt::format("The saved {} = {} makes no sense here and becomes {}.", key, Show(*stored), fallback));
    // Overwrites the refused value, so that the next load does not stumble over it again.
    Write(key, fallback);
    return fallback;
}

/// A number from 0 to `max`, kept as text.
template <class T>
std::optional<T> FromText(const Value& stored, T max) {
    if (!std::holds_alternative<std::string>(stored)) return std::nullopt;
    std::string text = std::get<std::string>(stored);
    // Accepts a decimal comma as well: "12,5" reads as 12.5, because `from_chars` knows only the
    // point.
    std::ranges::replace(text, ',', '.');
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12abc" is refused instead of being read as 12.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // For a float this also turns away NaN, which fails every comparison, and infinity, which is
    // above `max`.
    return whole && number >= 0 && number <= max ? std::optional(number) : std::nullopt;
}

Ticks StampUpTo(Ticks latest, std::string_view key, Ticks fallback) {
    return Read(key, fallback, [latest](const Value& stored) { return FromText(stored, latest); });
}

}  // namespace

void Write(std::string_view key, int value) { Store().Set(key, std::int64_t{value}); }

void Write(std::string_view key, Ticks stamp) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), stamp).ptr;
    Store().Set(key, std::string_view(digits.begin(), end));
}

void Write(std::string_view key, float seconds) {
    fmt::memory_buffer text;
    // Without a precision, fmt writes the shortest text that reads back as the same float.
    fmt::format_to(std::back_inserter(text), "{}", seconds);
    Store().Set(key, std::string_view(text.data(), text.size()));
}

bool Has(std::string_view key) { return Store().Find(key) != nullptr; }

int RefusedCount() { return refused_count; }
const std::string& LastRefused() { return last_refused; }

int Int(std::string_view key, int fallback, const std::function<bool(int)>& allowed) {
    return Read(key, fallback, [&](const Value& stored) -> std::optional<int> {
        const auto* number = std::get_if<std::int64_t>(&stored);
        // Checked before the cast, which would otherwise turn a number too large for an int into a
        // different one that might pass.
        if (!number || !std::in_range<int>(*number)) return std::nullopt;
        const int value = static_cast<int>(*number);
        // The fallback passes without asking `allowed`, so a default outside the usual range can
        // be saved and loaded again.
        return value == fallback || allowed(value) ? std::optional(value) : std::nullopt;
    });
}

int Int(std::string_view key, int fallback, int min, int max) {
    return Int(key, fallback, [min, max](int value) { return value >= min && value <= max; });
}

bool Flag(std::string_view key, bool fallback) { return Int(key, fallback, 0, 1) == 1; }

Ticks Stamp(std::string_view key, Ticks fallback) { return StampUpTo(END_OF_YEAR_9999, key, fallback); }

Ticks StampIf(bool possible, std::string_view key) {
    // When a stamp is not possible the upper limit is 0, so any other stored time is refused,
    // logged and reset to 0.
    return StampUpTo(possible ? END_OF_YEAR_9999 : 0, key, 0);
}

float Seconds(std::string_view key) {
    return Read(key, 0.0f, [](const Value& stored) { return FromText(stored, LONGEST_SECONDS); });
}

}  // namespace bm::saved
