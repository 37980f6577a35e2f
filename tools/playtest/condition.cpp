/*
 * Turns the rest of a command line into a closure that looks at the session and tells whether a
 * condition holds, with a few words on how things stand. Parsing is done up front in
 * ReadCondition, so a malformed line throws there, while the Check functions bound into the
 * closure look afresh at each call. Conditions with a right-hand side share one Expectation, which
 * compares as numbers or as text. The closures hold the session by reference and views into the
 * line, so both must outlive them.
 */
#include "playtest/condition.h"

#include <algorithm>
#include <compare>

#include <fmt/format.h>

#include "playtest/session.h"
#include "playtest/words.h"

namespace bm {
namespace {

using Value = platform::Preferences::Value;
using Comparison = bool (*)(std::partial_ordering);

Comparison ReadComparison(Words& words) {
    static constexpr std::pair<std::string_view, Comparison> COMPARISONS[] = {
        {"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
        {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq}};
    const std::string_view sign = words.Word();
    for (const auto& [spelling, comparison] : COMPARISONS) {
        if (sign == spelling) return comparison;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a comparison", sign));
}

std::string AsText(const Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

/// The right-hand side of a condition. Only what is written in quotes is compared as text.
class Expectation {
public:
    Expectation(Words& words, Ticks now) : comparison_(ReadComparison(words)) {
        // The quote has to be noticed now, since the next line consumes the word.
        const bool quoted = words.Peek().starts_with('"');
        // A plain number keeps the spelling it has in the line; other values are evaluated first
        // and then written out as text.
        text_ = ParseNumber(words.Peek()) ? words.Word() : AsText(words.Value(now));
        if (!quoted) number_ = ParseNumber(text_);
        words.RequireEnd();
    }

    // With a number expected, an actual value that is not one fails every comparison, even `!=`.
    // As text the order is by characters, so "10" < "9" holds, while as numbers it does not.
    bool IsMetBy(const std::string& actual) const {
        if (!number_) return comparison_(actual <=> text_);
        const auto number = ParseNumber(actual);
        return number && comparison_(*number <=> *number_);
    }

private:
    Comparison comparison_;
    std::string text_;
    std::optional<long double> number_;
};

Verdict CheckKey(Session& session, std::string_view key, const Expectation& expected) {
    const Value* value = session.host().preferences().Find(key);
    // A missing key fails whatever the comparison, `!=` included.
    if (!value) return {false, fmt::format("{} is missing", key)};
    return {expected.IsMetBy(AsText(*value)), fmt::format("{} is {}", key, AsText(*value))};
}

Verdict CheckShown(Session& session, std::string_view path, bool wanted) {
    const auto matches = session.Find(path);
    if (matches.empty()) return {!wanted, fmt::format("nothing active matches {}", path)};
    return {wanted, matches.front()->Path() + " is shown"};
}

Verdict CheckTappable(Session& session, std::string_view path) {
    session.engine();
    const Reach reach = ReachOf(path);
    return {reach.point.has_value(), reach.obstacle};
}

// One matching text is enough: with "3" and "5" on the screen both `== 5` and `!= 5` hold. The
// message lists them all.
Verdict CheckText(Session& session, std::string_view path, const Expectation& expected) {
    std::vector<std::string> texts;
    for (const Ref<Object>& match : session.Find(path)) {
        if (const auto text = TextOf(*match)) texts.push_back(*text);
    }
    if (texts.empty()) return {false, fmt::format("no text matches {}", path)};
    return {std::ranges::any_of(texts, [&](const std::string& text) { return expected.IsMetBy(text); }),
            fmt::format("the text is \"{}\"", fmt::join(texts, "\", \""))};
}

// Each played stem is converted by SoundName before it is compared, so the condition names "FIELD"
// and not "bgm_field".
Verdict CheckHeard(Session& session, std::string_view name) {
    const auto& played = session.host().audio().played;
    return {std::ranges::find(played, name, SoundName) != played.end(),
            fmt::format("{} was not heard", name)};
}

/// A share with a picture of the screen, whose text begins so, since the last `events`.
Verdict CheckShared(Session& session, std::string_view text) {
    const auto& shares = session.host().shares;
    const auto pictured = [text](const VirtualHost::Shared& share) {
        std::error_code missing;
        // On an error `file_size` returns the largest value there is, which passes `> 0`, so the
        // error code has to be looked at as well, and after the call.
        return share.text.starts_with(text) && std::filesystem::file_size(share.image, missing) > 0 &&
               !missing;
    };
    std::vector<std::string> seen;
    for (const auto& share : shares)
        seen.push_back(fmt::format("\"{}\" with \"{}\"", share.text, share.image.string()));
    return {std::ranges::any_of(shares, pictured),
            seen.empty() ? "nothing was shared" : fmt::format("shared {}", fmt::join(seen, ", "))};
}

}  // namespace

std::string SoundName(std::string_view stem) {
    // Music loses everything up to its first underscore. Without an underscore `npos + 1` wraps to
    // 0 and the whole stem stays.
    std::string name(platform::Audio::IsMusic(stem) ? stem.substr(stem.find('_') + 1) : stem);
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

Check ReadCondition(Words& words, Session& session) {
    // Taken once, so that an expected value that depends on the clock stays put while the
    // condition is checked again and again.
    const Ticks now = session.host().Now();
    const std::string_view kind = words.Word();
    if (kind == "not") {
        // The outer closure owns the inner one. What the inner one found is dropped, because a
        // failed `not` means just that the condition holds.
        return [inner = ReadCondition(words, session)] { return Verdict{!inner().holds, "it holds"}; };
    }
    if (kind == "shown" || kind == "gone") {
        return std::bind_front(CheckShown, std::ref(session), words.Rest(), kind == "shown");
    }
    if (kind == "tappable") return std::bind_front(CheckTappable, std::ref(session), words.Rest());
    if (kind == "heard") return std::bind_front(CheckHeard, std::ref(session), words.Rest());
    if (kind == "shared") return std::bind_front(CheckShared, std::ref(session), words.Rest());
    if (kind == "text") {
        // Read in a statement of its own: the order in which arguments are evaluated is not fixed,
        // and the path must be consumed before Expectation reads the comparison.
        const std::string_view path = words.UpToComparison();
        return std::bind_front(CheckText, std::ref(session), path, Expectation(words, now));
    }
    // Any other first word is taken for a key. A misspelt kind, as in `show Menu`, therefore fails
    // on "Menu" not being a comparison.
    return std::bind_front(CheckKey, std::ref(session), kind, Expectation(words, now));
}

}  // namespace bm
