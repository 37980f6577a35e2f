#include "engine/draw/typefaces.h"

#include <algorithm>

#include "engine/assets/node.h"
#include "engine/utf8.h"

namespace bm {
namespace {

platform::Font Open(const std::filesystem::path& baked_folder, std::string_view name) {
    try {
        return platform::Font(baked_folder / "fonts" / name);
    } catch (const std::runtime_error& error) {
        throw AssetError(error.what());
    }
}

}  // namespace

Typefaces::Typefaces(const std::filesystem::path& baked_folder)
    : fonts_{Open(baked_folder, FILES[0]), Open(baked_folder, FILES[1]), Open(baked_folder, FILES[2]),
             Open(baked_folder, FILES[3])} {}

int Typefaces::Choose(char32_t character, int cjk) const {
    return fonts_.front().Has(character) ? 0 : 1 + std::clamp(cjk, 0, CJK_COUNT - 1);
}

float Typefaces::Width(std::string_view line, int cjk) const {
    float width = 0;
    while (!line.empty()) {
        const char32_t character = TakeCodePoint(line);
        width += fonts_[Choose(character, cjk)].Advance(character);
    }
    return width;
}

}  // namespace bm
