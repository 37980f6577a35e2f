/*
 * Reads an XML file into a tree of nodes that know their file and line. ParseMarkup loads the
 * text, lets pugixml parse it, and has Reader copy the elements in document order while it counts
 * newlines in the same text.
 */
#include "engine/assets/markup/parse.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/assets/files.h"

namespace bm {
namespace {

// Elements of a set keep their address as it grows and none is erased here, so the views handed
// out stay valid. Equal names share one string.
std::string_view Intern(std::string name) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::lock_guard lock(mutex);
    return *names.insert(std::move(name)).first;
}

/// Makes nodes in document order, counting lines as it goes.
struct Reader {
    std::string_view file;
    std::string_view text;
    std::size_t offset = 0;
    int line = 1;

    Node NodeAt(std::size_t next_offset) {
        next_offset = std::clamp(next_offset, offset, text.size());
        line += int(std::count(text.begin() + offset, text.begin() + next_offset, '\n'));
        offset = next_offset;
        return {.file = file, .line = line};
    }

    Node Read(pugi::xml_node element) {
        Node node = NodeAt(element.offset_debug());
        node.name = element.name();
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (node.Has(attribute.name())) node.Fail(fmt::format("'{}' is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Read(child));
            } else {
                // Text around child elements is joined, so "a", a child and "c" leave "ac"; where
                // the child stood is lost.
                node.text += child.value();
            }
        }
        return node;
    }
};

}  // namespace

Node ParseMarkup(const std::filesystem::path& assets, const std::filesystem::path& file,
                 std::string_view root_name) {
    const std::string text = ReadFile(file);
    Reader reader{Intern(assets.filename() / file.lexically_relative(assets)), text};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    // Nothing has been read yet, so the count runs from the start of the text to the error.
    if (!result) reader.NodeAt(result.offset).Fail(result.description());
    Node root = reader.Read(document.document_element());
    if (root.name != root_name) root.Fail(fmt::format("the root element must be <{}>", root_name));
    return root;
}

}  // namespace bm
