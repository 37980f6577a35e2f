/*
 * Opens the fonts and measures lines by adding up advances, with the font chosen anew for each
 * character, so one line may mix Latin and CJK lettering.
 */
#include "engine/draw/typefaces.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "engine/utf8.h"

namespace bm {
namespace {

platform::Font Open(const Manifest& manifest, std::string_view name) {
    const std::filesystem::path file = manifest.PathOf(std::filesystem::path("fonts") / name);
    try {
        return platform::Font(file, ReadFile(file));
    } catch (const std::runtime_error& error) {
        throw AssetError(error.what());
    }
}

}  // namespace

// The order must match `FILES`, with Latin first, because `Choose` returns indices into this
// array.
Typefaces::Typefaces(const Manifest& manifest)
    : fonts_{Open(manifest, FILES[0]), Open(manifest, FILES[1]), Open(manifest, FILES[2]),
             Open(manifest, FILES[3])} {}

int Typefaces::Choose(char32_t character, int cjk) const {
    // An out-of-range choice is clamped: 7 becomes 2 and yields font 3.
    return fonts_.front().Has(character) ? 0 : 1 + std::clamp(cjk, 0, CJK_COUNT - 1);
}

float Typefaces::Width(std::string_view line, int cjk) const {
    float width = 0;
    // `TakeCodePoint` removes what it reads from the front of `line`, which ends the loop.
    while (!line.empty()) {
        const char32_t character = TakeCodePoint(line);
        width += fonts_[Choose(character, cjk)].Advance(character);
    }
    return width;
}

}  // namespace bm
