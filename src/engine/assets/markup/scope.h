#pragma once

#include <map>

#include "engine/assets/node.h"

namespace bm {

/// The values in sight at one place in a file.
class Scope {
public:
    /// `fallback` is asked for a name that neither this scope nor an outer one has.
    explicit Scope(Scope* outer = nullptr, Scope* fallback = nullptr) : outer(outer), fallback(fallback) {}

    /// Gives a name its final text.
    void Set(std::string_view name, std::string text);
    /// Gives a name a text that is substituted when first used, so that declarations may come in any order.
    /// Within its own text the name means what it meant before.
    void Declare(const Node::Attribute& attribute, const Node& place);
    /// The element that declared the name in this very scope, if any.
    const Node* PlaceOf(std::string_view name) const;

    /// The text with every $name, ${name} and $( ) replaced. Errors blame `place`.
    std::string Substitute(std::string_view text, const Node& place);

private:
    enum class State { DECLARED, SUBSTITUTING, FINAL };
    struct Value {
        std::string text;
        State state;
        const Node* place;
    };

    const std::string* Find(std::string_view name);
    /// Reads a name and its tones off the front of `text`.
    std::string TakeValue(std::string_view& text, const Node& place);

    Scope* outer;
    Scope* fallback;
    std::multimap<std::string_view, Value> values;  ///< Those of one name from the first given to the last.
};

}  // namespace bm
