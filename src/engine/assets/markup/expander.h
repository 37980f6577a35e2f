#pragma once

#include <unordered_map>

#include "engine/assets/markup/scope.h"

namespace bm {

/// Expands macros, loops and conditions. The elements given to it must outlive it.
class Expander {
public:
    /// Whether a file may define a name that an earlier file has defined.
    enum class Redefinition { FORBIDDEN, BY_LATER_FILES };

    explicit Expander(Redefinition redefinition) : redefinition(redefinition) {}

    /// Takes in a file's macros and top-level values.
    void Learn(const Node& root);
    Scope& TopScope() { return top; }
    /// Appends what an element at the top level of a file stands for.
    void ExpandTop(const Node& element, Scope& scope, std::vector<Node>& out);

private:
    struct Call {
        const Node& element;
        Scope& scope;
        const Call* outer;
    };

    void LearnMacros(const Node& parent);
    void CheckRedefinition(std::string_view name, const Node* earlier, const Node& later) const;

    void Expand(const Node& element, Scope& scope, const Call* call, std::vector<Node>& out);
    void ExpandChildren(const Node& parent, Scope& scope, const Call* call, std::vector<Node>& out);
    void ExpandBlock(const Node& parent, Scope& outer, const Call* call, std::vector<Node>& out);
    void ExpandLoop(const Node& loop, Scope& scope, const Call* call, std::vector<Node>& out);
    void ExpandMacro(const Node& macro, const Call& call, std::vector<Node>& out);

    Redefinition redefinition;
    Scope top;
    std::unordered_map<std::string_view, const Node*> macros;
    int call_depth = 0;
};

}  // namespace bm
