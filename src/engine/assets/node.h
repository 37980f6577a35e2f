#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace bm {

/// A missing or malformed asset. The message is one line: "file:line: reason".
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
std::string_view Trim(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);

/// An element of an asset file, after its macros and values have been expanded.
/// Every getter throws `AssetError` for a malformed value, and those without a fallback for a missing one.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool was_read = false;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string text;
    std::string_view file;  ///< Interned for the life of the process.
    int line = 0;

    bool Has(std::string_view attribute) const;
    std::string_view String(std::string_view attribute) const;
    std::string_view String(std::string_view attribute, std::string_view fallback) const;
    /// The value split at white space; empty if the attribute is missing.
    std::vector<std::string_view> Words(std::string_view attribute) const;
    int Int(std::string_view attribute, int fallback) const;
    float Float(std::string_view attribute) const;
    float Float(std::string_view attribute, float fallback) const;
    bool Bool(std::string_view attribute, bool fallback) const;
    /// The position of the value among the words that it may be.
    int Choice(std::string_view attribute, std::initializer_list<std::string_view> words) const;
    /// "x y", or one number for both.
    Vec2 Pair(std::string_view attribute, Vec2 fallback) const;
    /// "x y z", or "x y" with the fallback's z.
    Vec3 Point(std::string_view attribute, Vec3 fallback) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    Color Colour(std::string_view attribute, Color fallback) const;

    // The same readings of a piece of an attribute, blaming this element.
    float ParseFloat(std::string_view value) const;
    bool ParseBool(std::string_view value) const;
    Vec2 ParsePair(std::string_view value) const;
    Color ParseColour(std::string_view value) const;

    [[noreturn]] void Fail(std::string_view reason) const;
    /// Fails on an attribute that no getter has asked for, which is how a misspelt one shows.
    void RejectUnread() const;
};

}  // namespace bm
