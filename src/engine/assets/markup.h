#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/node.h"

namespace bm {

/// Reads the XML `files`, which lie below `folder`, and returns the children of their roots in the order
/// given, with values, macros, loops and conditions expanded (see docs/assets.md).
std::vector<Node> LoadMarkup(const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& files);

/// An SVG file with everything it includes.
class PictureMarkup {
public:
    struct Expansion {
        std::string skin;            ///< Empty in a file without skins.
        std::vector<Node> included;  ///< The top-level elements of the included files.
        std::vector<Node> own;
    };

    PictureMarkup(const std::filesystem::path& assets, const std::filesystem::path& file);

    /// Every file that the picture is made from.
    const std::vector<std::filesystem::path>& Sources() const { return sources; }
    /// A file without skins counts as having one.
    std::size_t SkinCount() const { return skins.empty() ? 1 : skins.size(); }
    /// May be called from several threads at once.
    Expansion Expand(std::size_t skin) const;

private:
    void Include(const std::filesystem::path& assets, const std::filesystem::path& file);
    void ListSkins();

    std::vector<std::filesystem::path> sources;
    std::vector<Node> roots;  ///< The palette first, the file itself last.
    Node skin_defaults;
    std::vector<Node> skins;
};

}  // namespace bm
