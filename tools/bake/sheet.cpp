/*
 * Lays the chosen baked sprites out in rows on a coloured sheet, marks their pivots, labels them
 * and saves the result as a PNG. The sprites come from the per-picture lists and are turned into
 * cells measured in pixels around the pivot. Arrange must place all cells before the sheet is
 * created, since its size follows from them. Drawing then goes cell by cell, with the bitmap data
 * read from the packs.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <fnmatch.h>
#include <glm/common.hpp>

#include "cairo_image.h"
#include "engine/assets/files.h"
#include "engine/assets/sprite_index.h"
#include "sprite_source.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// A row wraps here, but a single wider sprite still gets a row of its own and widens the sheet.
constexpr float SHEET_WIDTH = 1500;
constexpr float GAP = 10;
constexpr float FONT_SIZE = 11;
constexpr float LETTER_WIDTH = 6.2f;
constexpr float LINE_HEIGHT = 12;

struct Cell {
    IndexedSprite sprite;
    std::vector<std::string> label;
    Rect box;  ///< Pixels around the pivot, y down.
    Vec2 pivot{0, 0};
    Vec2 label_at{0, 0};
};

/// In the order of the patterns, and within one in the order of the files.
std::vector<IndexedSprite> Matching(const fs::path& baked, const std::vector<std::string>& patterns) {
    std::vector<IndexedSprite> all, matching;
    for (const fs::path& list : FilesBelow(baked / "art", ".sprites")) {
        std::ranges::move(ReadSpriteIndex(list), std::back_inserter(all));
    }
    for (const std::string& pattern : patterns) {
        const auto matches = [&](const IndexedSprite& sprite) {
            // Without flags `*` also matches slashes, so a pattern reaches into deeper levels of a
            // name.
            return fnmatch(pattern.c_str(), sprite.name.c_str(), 0) == 0;
        };
        if (std::ranges::none_of(all, matches))
            throw std::runtime_error(fmt::format("no sprite matches '{}'", pattern));
        // A sprite that matches two patterns appears twice.
        std::ranges::copy_if(all, std::back_inserter(matching), matches);
    }
    return matching;
}

Cell MakeCell(const IndexedSprite& sprite, float scale) {
    const Rect& bounds = sprite.baked.bounds;
    const float pixels = scale * SVG_UNITS_PER_WORLD_UNIT;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole name.
    std::string name = sprite.name.substr(sprite.name.rfind('/') + 1);
    std::ranges::replace(name, '@', ' ');
    const auto lines = SplitWords(name);
    // Turning y downwards swaps the vertical bounds: from -1 to 3 in world units becomes from -3
    // to 1, before scaling.
    return {sprite,
            {lines.begin(), lines.end()},
            {Vec2(bounds.min.x, -bounds.max.y) * pixels, Vec2(bounds.max.x, -bounds.min.y) * pixels}};
}

/// Fills rows from the left, standing each row's sprites on their labels. Returns the sheet's size.
Vec2 Arrange(std::vector<Cell>& cells) {
    Vec2 sheet{0, GAP};
    for (auto row = cells.begin(), end = row; row != cells.end(); row = end) {
        float x = GAP, height = 0, label_height = 0;
        for (; end != cells.end(); ++end) {
            float width = end->box.Size().x;
            for (const std::string& line : end->label) width = std::max(width, line.size() * LETTER_WIDTH);
            // The first cell of a row is always accepted, or a very wide one would keep the outer
            // loop from advancing. Widths of 700, 700 and 200 put two cells in the first row,
            // ending at 1420, and the third in the next, as 1430 + 200 exceeds 1500.
            if (end != row && x + width > SHEET_WIDTH) break;
            end->label_at.x = x + width / 2;
            x += width + GAP;
            height = std::max(height, end->box.Size().y);
            label_height = std::max(label_height, end->label.size() * LINE_HEIGHT);
        }
        // A second pass, because the row's height is known only once all its cells are chosen.
        for (auto cell = row; cell != end; ++cell) {
            cell->label_at.y = sheet.y + height;
            // Puts the bottom of the box on the top of the label and centres it there. Whole
            // pixels keep the pivot marks sharp.
            cell->pivot = glm::round(cell->label_at - Vec2(cell->box.Center().x, cell->box.max.y));
        }
        sheet = {std::max(sheet.x, x), sheet.y + height + label_height + GAP};
    }
    return sheet;
}

void DrawSprite(cairo_t* cairo, const Cell& cell, std::string_view pack) {
    // The last bitmap is the finer one.
    const PackedBitmap& bitmap = cell.sprite.baked.bitmaps.back();
    if (bitmap.size == 0) return;
    Image image =
        Image::Decompress(pack.substr(bitmap.offset, bitmap.size), bitmap.width, bitmap.height).value();
    cairo_save(cairo);
    cairo_translate(cairo, cell.pivot.x + cell.box.min.x, cell.pivot.y + cell.box.min.y);
    // Stretches the bitmap to the box, whose size depends on the sheet's scale and not on the
    // bitmap's density.
    cairo_scale(cairo, cell.box.Size().x / image.width, cell.box.Size().y / image.height);
    cairo_set_source_surface(cairo, SurfaceOf(image).get(), 0, 0);
    cairo_paint(cairo);
    // Also brings back the earlier source, so the context no longer refers to `image` when its
    // pixels are freed.
    cairo_restore(cairo);
}

void DrawMarks(cairo_t* cairo, const Cell& cell) {
    cairo_set_source_rgba(cairo, 0.8, 0, 0.5, 0.4);
    cairo_rectangle(cairo, cell.pivot.x - 3, cell.pivot.y, 7, 1);
    cairo_rectangle(cairo, cell.pivot.x, cell.pivot.y - 3, 1, 7);
    // Both bars are filled as one path, so the translucent colour is not doubled where they cross.
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 0.1, 0.2, 0.1);
    float y = cell.label_at.y;
    for (const std::string& line : cell.label) {
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, line.c_str(), &extents);
        // Cairo places text by its baseline, so y moves down a line before each one is drawn.
        cairo_move_to(cairo, cell.label_at.x - extents.x_advance / 2, y += LINE_HEIGHT);
        cairo_show_text(cairo, line.c_str());
    }
}

}  // namespace

void WriteContactSheet(const fs::path& baked, const std::vector<std::string>& patterns, float scale,
                       const fs::path& png) {
    std::vector<Cell> cells;
    for (const IndexedSprite& sprite : Matching(baked, patterns)) cells.push_back(MakeCell(sprite, scale));
    const Vec2 size = glm::ceil(Arrange(cells));
    Image sheet(int(size.x), int(size.y));
    constexpr Pixel MEADOW{.b = 0x6d, .g = 0xc9, .r = 0x93, .a = 0xff};
    std::ranges::fill(sheet.pixels, MEADOW);
    // Declared after `sheet`, so that it is destroyed before the pixels it draws on.
    const Context cairo = DrawOn(sheet);
    cairo_set_font_size(cairo.get(), FONT_SIZE);
    std::string pack_name, pack;
    for (const Cell& cell : cells) {
        // Neighbouring sprites often share a pack, so it is read again only when the name changes.
        if (PackOf(cell.sprite.name) != pack_name)
            pack = ReadFile(baked / (pack_name = PackOf(cell.sprite.name)));
        DrawSprite(cairo.get(), cell, pack);
        DrawMarks(cairo.get(), cell);
    }
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(cairo.get()), png.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: {}", png.string(), cairo_status_to_string(status)));
    }
}

}  // namespace bm
