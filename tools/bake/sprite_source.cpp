/*
 * Splits a picture into sprites, each a piece of SVG that stands on its own. SplitIntoSprites
 * makes one of each top-level g of the picture. Library indexes the picture's ids, and Writer
 * turns nodes into text while noting the ids they define and refer to; Isolate then adds the
 * missing shapes until no reference is left open. Nodes are held by pointer and string_view, so
 * the picture must outlive the Library.
 */
#include "sprite_source.h"

#include <map>
#include <set>

#include <fmt/core.h>

namespace bm {
namespace {

/// The renderer skips what it does not know, which would hide a misspelt macro.
bool IsSvgElement(std::string_view name) {
    static const std::set<std::string_view> NAMES = {
        "circle",         "clipPath", "defs",  "desc", "ellipse", "filter",  "g",        "line",
        "linearGradient", "marker",   "mask",  "path", "pattern", "polygon", "polyline", "radialGradient",
        "rect",           "stop",     "style", "svg",  "symbol",  "title",   "use"};
    // Filter steps such as feBlend go by their prefix; the length test guards name[2].
    const bool is_filter_step = name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]);
    return is_filter_step || NAMES.contains(name);
}

// Attributes are written in double quotes, so a single quote can stay as it is.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

/// Writes elements as text, noting the ids that they define and those that they refer to.
struct Writer {
    struct Reference {
        std::string_view id;
        const Node* from;
    };
    std::set<std::string_view> defined;
    std::vector<Reference> references;

    void NoteUrls(std::string_view text, const Node& node) {
        constexpr std::string_view OPENING = "url(#";
        // Goes on after the first match: "url(#a) url(#b)" notes both a and b.
        for (std::size_t start; (start = text.find(OPENING)) != text.npos;) {
            text.remove_prefix(start + OPENING.size());
            references.push_back({text.substr(0, text.find(')')), &node});
        }
    }

    void Note(std::string_view name, std::string_view value, const Node& node) {
        if (name == "id") defined.insert(value);
        // The comparison counts as 1 or 0, so "#leaf" is noted as "leaf" and a value without the #
        // is noted whole. The test by ending also covers xlink:href.
        if (name.ends_with("href")) references.push_back({value.substr(value.starts_with('#')), &node});
        if ((name == "fill" || name == "stroke") && value.starts_with('#')) node.ParseColour(value);
        NoteUrls(value, node);
    }

    void Write(const Node& node, std::string& out) {
        out.append("<").append(node.name);
        for (const Node::Attribute& attribute : node.attributes) {
            Note(attribute.name, attribute.value, node);
            out.append(" ").append(attribute.name).append("=\"");
            AppendEscaped(out, attribute.value);
            out += '"';
        }
        out += '>';
        // The text of a style can hold url(#...) too.
        NoteUrls(node.text, node);
        AppendEscaped(out, node.text);
        for (const Node& child : node.children) Write(child, out);
        out.append("</").append(node.name).append(">");
    }
};

/// What the sprites of one picture can draw on.
class Library {
public:
    explicit Library(const PictureMarkup::Expansion& picture) {
        // Order decides between equal ids. Shapes outside sprites replace earlier ones, so the
        // picture's own beat the included; ids inside a sprite just fill gaps.
        for (const Node& node : picture.included) Add(node, false);
        for (const Node& node : picture.own) Add(node, node.name == "g");
    }

    std::string Isolate(const Node& sprite) const {
        Writer writer;
        std::string head, body;
        for (const Node* style : styles) writer.Write(*style, head);
        writer.Write(sprite, body);
        // A sprite may have the name of a shape that it uses. The shape is written first, and so wins.
        writer.defined.erase(sprite.String("id"));
        // Write appends to references while this loop runs, so it goes by index and copies the
        // entry. If a sprite uses leaf, and leaf is filled with url(#shade), shade is found on a
        // later pass. Written ids count as defined, which ends cycles and prevents doubles.
        for (std::size_t i = 0; i < writer.references.size(); ++i) {
            const auto [id, from] = writer.references[i];
            if (writer.defined.contains(id)) continue;
            const auto shape = shapes.find(id);
            if (shape == shapes.end()) from->Fail(fmt::format("nothing has the id '{}'", id));
            writer.Write(*shape->second, head);
        }
        return fmt::format("<defs>{}</defs>{}", head, body);
    }

private:
    void Add(const Node& node, bool in_sprite) {
        if (!IsSvgElement(node.name))
            node.Fail(fmt::format("<{}> is neither a shape nor a macro", node.name));
        // A style inside a sprite is written along with it; the others go into every sprite.
        if (node.name == "style" && !in_sprite) styles.push_back(&node);
        if (node.Has("id")) {
            const Node*& shape = shapes[node.String("id")];
            if (!shape || !in_sprite) shape = &node;
        }
        for (const Node& child : node.children) Add(child, in_sprite);
    }

    std::vector<const Node*> styles;
    std::map<std::string_view, const Node*> shapes;
};

void ReadBorder(const Node& node, SpriteSource& sprite) {
    const auto widths = node.Words("border");
    if (widths.empty()) return;
    if (widths.size() != 1 && widths.size() != 4)
        node.Fail("a border is one width, or left top right bottom");
    // Widths 1 2 3 4 give a min of {1, 4} and a max of {3, 2} before the division. A single width
    // serves all sides, as i % 1 is 0.
    const auto side = [&](int i) {
        return node.ParseFloat(widths[i % widths.size()]) / SVG_UNITS_PER_WORLD_UNIT;
    };
    sprite.border_min = {side(0), side(3)};
    sprite.border_max = {side(2), side(1)};
}

}  // namespace

std::vector<SpriteSource> SplitIntoSprites(const PictureMarkup::Expansion& picture) {
    // Built before the loop, as a sprite may use shapes that come later in the picture or inside
    // another sprite.
    const Library library(picture);
    std::vector<SpriteSource> sprites;
    for (const Node& node : picture.own) {
        if (node.name != "g") continue;
        SpriteSource& sprite = sprites.emplace_back();
        sprite.name = node.String("id");
        if (!picture.skin.empty()) sprite.name += "@" + picture.skin;
        // Tested after the skin is added, so it covers the skin's name as well.
        if (sprite.name.find('/') != sprite.name.npos) node.Fail("a sprite's name cannot hold a '/'");
        sprite.svg = library.Isolate(node);
        sprite.zoom = node.Float("zoom", 1);
        if (sprite.zoom <= 0) node.Fail("zoom must be above 0");
        sprite.place = {.file = node.file, .line = node.line};
        ReadBorder(node, sprite);
    }
    return sprites;
}

}  // namespace bm
