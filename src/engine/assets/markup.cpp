/*
 * Turns markup files into expanded nodes in two ways. `LoadMarkup` expands a set of asset files
 * together and returns one flat list. `PictureMarkup` first gathers a picture with its includes
 * and its list of skins, and then expands the lot anew for each skin asked for. In both, the
 * expander learns all roots before it expands an element, so an element can use a definition that
 * stands further on.
 */
#include "engine/assets/markup.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/assets/markup/expander.h"
#include "engine/assets/markup/parse.h"

namespace bm {

namespace fs = std::filesystem;

namespace {

// The roots are learned in the order of `roots`, so an included file comes before the one that
// includes it. The skin defaults are declared after that, in the top scope.
Expander PictureExpander(const std::vector<Node>& roots, const Node& skin_defaults) {
    Expander expander(Expander::Redefinition::BY_LATER_FILES);
    for (const Node& root : roots) expander.Learn(root);
    for (const Node::Attribute& value : skin_defaults.attributes)
        expander.TopScope().Declare(value, skin_defaults);
    return expander;
}

}  // namespace

std::vector<Node> LoadMarkup(const fs::path& folder, const std::vector<fs::path>& files) {
    std::vector<Node> roots;
    for (const fs::path& file : files) roots.push_back(ParseMarkup(folder, file, "assets"));

    Expander expander(Expander::Redefinition::FORBIDDEN);
    for (const Node& root : roots) expander.Learn(root);
    std::vector<Node> nodes;
    for (const Node& root : roots) {
        // One scope for each file, below the shared top scope: elements of a file share it, and
        // the next file starts with a new one.
        Scope scope(&expander.TopScope());
        for (const Node& element : root.children) expander.ExpandTop(element, scope, nodes);
    }
    return nodes;
}

PictureMarkup::PictureMarkup(const fs::path& assets, const fs::path& file) {
    sources.push_back(assets / "palette.xml");
    roots.push_back(ParseMarkup(assets, sources.back(), "assets"));
    // The picture goes in after the palette and the common file, because `Expand` takes the last
    // root for the picture itself.
    Include(assets, assets / "art/common.svg");
    Include(assets, file);
    ListSkins();
}

void PictureMarkup::Include(const fs::path& assets, const fs::path& file) {
    if (std::ranges::count(sources, file) > 0) return;
    // Noted before its includes are followed, so that files which include each other do not
    // recurse forever. The root is added only after them: if a.svg includes b.svg, `sources` has a
    // before b, but `roots` has b before a.
    sources.push_back(file);
    Node root = ParseMarkup(assets, file, "svg");
    for (const Node& element : root.children) {
        if (element.name != "include") continue;
        const fs::path included = assets / "art" / element.String("file");
        if (!fs::is_regular_file(included)) {
            element.Fail(fmt::format("there is no file 'art/{}'", element.String("file")));
        }
        Include(assets, included);
    }
    std::erase_if(root.children, [](const Node& element) { return element.name == "include"; });
    roots.push_back(std::move(root));
}

/// The last <skins> counts, so that files can share one list by including it.
void PictureMarkup::ListSkins() {
    for (Node& root : roots) {
        for (const Node& element : root.children) {
            if (element.name == "skins") skin_defaults = element;
        }
        // Taken out once copied, so that `Expand` does not return the list as part of the picture.
        // The expander below is made after this loop, when the defaults are final.
        std::erase_if(root.children, [](const Node& element) { return element.name == "skins"; });
    }
    Expander expander = PictureExpander(roots, skin_defaults);
    Scope scope(&expander.TopScope());
    for (const Node& element : skin_defaults.children) {
        // A plain skin stays unexpanded, so that its values can use one another.
        if (element.name == "skin") {
            skins.push_back(element);
        } else {
            expander.ExpandTop(element, scope, skins);
        }
    }
    // Checked after the expansion, since a macro or loop in the list may produce any element.
    for (const Node& skin : skins) {
        if (skin.name != "skin" || !skin.Has("name")) skin.Fail("<skins> holds only <skin name=...>");
    }
}

// `skin` must be below `SkinCount()`; in a file without skins it is not used.
PictureMarkup::Expansion PictureMarkup::Expand(std::size_t skin) const {
    // An expander marks what it reads, so each thread needs its own copy.
    const std::vector<Node> files = roots;
    Expander expander = PictureExpander(files, skin_defaults);
    Scope& top = expander.TopScope();
    Expansion expansion;
    if (!skins.empty()) {
        const Node& chosen = skins[skin];
        for (const Node::Attribute& value : chosen.attributes) {
            if (value.name != "name") top.Declare(value, chosen);
        }
        // The name is left out of the loop above and substituted only now, so that it can use the
        // values of its own skin.
        expansion.skin = top.Substitute(chosen.String("name"), chosen);
        top.Set("skin_name", expansion.skin);
    }
    for (const Node& root : files) {
        // Found by address: only the last root is the picture's own, and the palette counts as
        // included.
        std::vector<Node>& out = &root == &files.back() ? expansion.own : expansion.included;
        for (const Node& element : root.children) expander.ExpandTop(element, top, out);
    }
    return expansion;
}

}  // namespace bm
