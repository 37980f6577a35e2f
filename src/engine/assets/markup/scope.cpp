/*
 * Keeps named values and replaces references to them in text. Substitute finds each dollar sign
 * and hands names to TakeValue, which asks Find and then applies any tones. Find may call
 * Substitute again for a declared value that has not been used before, so the two recurse through
 * the chain of scopes.
 */
#include "engine/assets/markup/scope.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/assets/markup/arithmetic.h"
#include "engine/assets/markup/tones.h"

namespace bm {
namespace {

std::string_view LeadingWord(std::string_view text) {
    return {text.begin(),
            std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; })};
}

/// Reads a bracket and its match off the front of `text`, and returns what is between them.
std::string_view TakeBracketed(std::string_view& text, char close, const Node& place) {
    const char open = text.front();
    int depth = 0;
    // Only brackets of the opening kind are counted: "(a(b)c)d" returns "a(b)c" and leaves "d" in
    // `text`.
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == open) - (text[i] == close);
        if (depth > 0) continue;
        const std::string_view inner = text.substr(1, i - 1);
        text.remove_prefix(i + 1);
        return inner;
    }
    place.Fail(fmt::format("'${}' lacks its '{}'", text, close));
}

}  // namespace

void Scope::Set(std::string_view name, std::string text) {
    // Entries with equal names stay in order of insertion, so a new one hides the older ones
    // without removing them. The key is a view, so the name's storage must outlive the scope.
    values.emplace(name, Value{std::move(text), State::FINAL, nullptr});
}

void Scope::Declare(const Node::Attribute& attribute, const Node& place) {
    values.emplace(attribute.name, Value{attribute.value, State::DECLARED, &place});
}

const Node* Scope::PlaceOf(std::string_view name) const {
    const auto [first, end] = values.equal_range(name);
    return first == end ? nullptr : std::prev(end)->second.place;
}

const std::string* Scope::Find(std::string_view name) {
    for (auto [first, end] = values.equal_range(name); end != first;) {
        Value& value = (--end)->second;
        if (value.state == State::SUBSTITUTING) continue;
        if (value.state == State::DECLARED) {
            // The mark makes a nested Find skip this entry, so x="$x 2" after x="1" becomes "1 2".
            // It also ends cycles: with a="$b" and b="$a", the second lookup of a passes over it
            // and goes on outwards.
            value.state = State::SUBSTITUTING;
            value.text = Substitute(value.text, *value.place);
            value.state = State::FINAL;
        }
        return &value.text;
    }
    if (const std::string* text = outer ? outer->Find(name) : nullptr) return text;
    return fallback ? fallback->Find(name) : nullptr;
}

std::string Scope::TakeValue(std::string_view& text, const Node& place) {
    const std::string_view name = LeadingWord(text);
    text.remove_prefix(name.size());
    const std::string* found = Find(name);
    if (!found) place.Fail(fmt::format("there is no value '${}'", name));
    std::string value = *found;
    while (text.starts_with('.')) {
        const std::string_view tone = LeadingWord(text.substr(1));
        // A word that is no tone stays in the text, so "$icon.png" gives the value followed by
        // ".png".
        if (!IsTone(tone)) break;
        if (value != "none") value = Toned(place.ParseColour(value), tone);
        text.remove_prefix(1 + tone.size());
    }
    return value;
}

std::string Scope::Substitute(std::string_view text, const Node& place) {
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            // References inside the brackets are replaced first, as text: with w="3", "$(2*$w)"
            // computes "2*3", and with w="1+2" it computes "2*1+2".
            result += Compute(Substitute(TakeBracketed(text, ')', place), place), place);
        } else if (text.starts_with('{')) {
            // The name itself may be put together: with i="2", "${icon_$i}" looks up icon_2.
            const std::string reference = Substitute(TakeBracketed(text, '}', place), place);
            std::string_view rest = reference;
            result += TakeValue(rest, place);
            if (!rest.empty()) place.Fail(fmt::format("there is no value '${{{}}}'", reference));
        } else {
            result += LeadingWord(text).empty() ? "$" : TakeValue(text, place);
        }
    }
    result += text;
    return result;
}

}  // namespace bm
