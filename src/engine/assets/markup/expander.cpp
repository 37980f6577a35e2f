/*
 * Turns parsed elements into the plain ones they stand for. Learn must see a file before its
 * elements go through ExpandTop, because it records the macros and top-level values that expansion
 * looks up. Expand picks a case by element name, recurses into the children and appends the
 * results to `out`. A chain of scopes carries the values in sight, and a chain of calls remembers
 * whose content a children element stands for.
 */
#include "engine/assets/markup/expander.h"

#include <algorithm>

#include <fmt/core.h>

namespace bm {
namespace {

constexpr int MAX_CALL_DEPTH = 64;

/// The element without its children.
Node Substituted(const Node& element, Scope& scope) {
    Node node{.name = element.name,
              .text = scope.Substitute(element.text, element),
              .file = element.file,
              .line = element.line};
    node.attributes.reserve(element.attributes.size());
    for (const Node::Attribute& attribute : element.attributes) {
        node.attributes.push_back({attribute.name, scope.Substitute(attribute.value, element)});
    }
    return node;
}

// If `not` is present, `is` stays unread and gets rejected, so the two cannot be combined. The
// value "b" is among "a b". An empty list matches only an empty value, so with neither attribute
// the condition holds for an empty value.
bool Holds(const Node& condition) {
    const std::string_view value = Trim(condition.String("value"));
    const auto is_among = [&](std::string_view attribute) {
        const auto words = SplitWords(condition.String(attribute));
        return words.empty() ? value.empty() : std::ranges::count(words, value) > 0;
    };
    const bool holds = condition.Has("not") ? !is_among("not") : is_among("is");
    condition.RejectUnread();
    return holds;
}

// Both bounds are included: from 1 to 3 gives "1", "2" and "3", while from 3 to 2 gives no turns.
// With `in`, the bounds are not read, so the caller's RejectUnread refuses them.
std::vector<std::string> Turns(const Node& loop) {
    std::vector<std::string> turns;
    if (loop.Has("in")) {
        for (const std::string_view word : loop.Words("in")) turns.emplace_back(word);
    } else {
        if (!loop.Has("from") || !loop.Has("to")) loop.Fail("<for> needs 'in', or 'from' and 'to'");
        const int last = loop.Int("to", 0);
        for (int i = loop.Int("from", 0); i <= last; ++i) turns.push_back(std::to_string(i));
    }
    return turns;
}

}  // namespace

void Expander::Learn(const Node& root) {
    LearnMacros(root);
    for (const Node& element : root.children) {
        if (element.name != "values") continue;
        for (const Node::Attribute& attribute : element.attributes) {
            CheckRedefinition(attribute.name, top.PlaceOf(attribute.name), element);
            top.Declare(attribute, element);
        }
    }
}

void Expander::LearnMacros(const Node& parent) {
    for (const Node& element : parent.children) {
        if (element.name == "macro") {
            // A new name gets a null entry, which CheckRedefinition takes as not yet defined. The
            // key goes on viewing the first definition's attribute even after a later file
            // replaces the pointer, so both elements must stay alive.
            const Node*& known = macros[element.String("name")];
            CheckRedefinition(element.String("name"), known, element);
            known = &element;
        }
        LearnMacros(element);
    }
}

void Expander::CheckRedefinition(std::string_view name, const Node* earlier, const Node& later) const {
    if (!earlier || (redefinition == Redefinition::BY_LATER_FILES && earlier->file != later.file)) return;
    later.Fail(fmt::format("'{}' is already defined at {}:{}", name, earlier->file, earlier->line));
}

void Expander::ExpandTop(const Node& element, Scope& scope, std::vector<Node>& out) {
    if (element.name != "values") Expand(element, scope, nullptr, out);
}

void Expander::Expand(const Node& element, Scope& scope, const Call* call, std::vector<Node>& out) {
    const std::string_view name = element.name;
    if (name == "macro") return;
    if (name == "values") {
        for (const Node::Attribute& value : element.attributes) {
            scope.Set(value.name, scope.Substitute(value.value, element));
        }
    } else if (name == "if") {
        // A condition opens no scope of its own, so values set inside it stay visible to the
        // elements that follow it.
        if (Holds(Substituted(element, scope))) ExpandChildren(element, scope, call, out);
    } else if (name == "for") {
        ExpandLoop(element, scope, call, out);
    } else if (name == "children") {
        if (!call) element.Fail("<children/> belongs in a macro");
        // The caller's content sees the caller's values first and the macro's only as a fallback.
        // Passing `outer` makes a children element inside that content mean the enclosing call's
        // content, not this one again.
        Scope callers(&call->scope, &scope);
        ExpandChildren(call->element, callers, call->outer, out);
    } else if (const auto macro = macros.find(name); macro != macros.end()) {
        ExpandMacro(*macro->second, {element, scope, call}, out);
    } else {
        Node node = Substituted(element, scope);
        ExpandBlock(element, scope, call, node.children);
        out.push_back(std::move(node));
    }
}

void Expander::ExpandChildren(const Node& parent, Scope& scope, const Call* call, std::vector<Node>& out) {
    for (const Node& child : parent.children) Expand(child, scope, call, out);
}

void Expander::ExpandBlock(const Node& parent, Scope& outer, const Call* call, std::vector<Node>& out) {
    Scope scope(&outer);
    ExpandChildren(parent, scope, call, out);
}

void Expander::ExpandLoop(const Node& loop, Scope& scope, const Call* call, std::vector<Node>& out) {
    const Node head = Substituted(loop, scope);
    const std::string_view variable = head.String("each");
    std::vector<std::string> turns = Turns(head);
    head.RejectUnread();
    for (std::string& turn : turns) {
        Scope inner(&scope);
        inner.Set(variable, std::move(turn));
        ExpandChildren(loop, inner, call, out);
    }
}

void Expander::ExpandMacro(const Node& macro, const Call& call, std::vector<Node>& out) {
    const Node& caller = call.element;
    if (++call_depth > MAX_CALL_DEPTH) caller.Fail(fmt::format("<{}> calls itself without end", caller.name));
    Scope parameters(&call.scope);
    for (const Node::Attribute& fallback : macro.attributes) {
        if (fallback.name != "name") parameters.Declare(fallback, macro);
    }
    // Arguments go in after the defaults, so Find, which tries the newest first, prefers them.
    // They are substituted in the caller's scope, so size="$size" hands on the caller's size.
    // Defaults wait until they are used, so b="$a" follows the a given in the call.
    for (const Node::Attribute& argument : caller.attributes) {
        parameters.Set(argument.name, call.scope.Substitute(argument.value, caller));
    }
    try {
        ExpandBlock(macro, parameters, &call, out);
    } catch (const AssetError& error) {
        // Inner calls pass the error on unchanged; the call that brings the depth to zero adds its
        // own element and place.
        if (--call_depth > 0) throw;
        throw AssetError(
            fmt::format("{} (in <{}> at {}:{})", error.what(), caller.name, caller.file, caller.line));
    }
    --call_depth;
}

}  // namespace bm
