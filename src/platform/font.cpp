/*
 * Opens a typeface from memory and draws its characters as white pictures through FreeType.
 * `Rasterise` loads a character's shape, swaps it for its outline when a spread is asked for,
 * renders it to coverage and has `Whitened` turn that into premultiplied pixels. The size is state
 * of the face, so each drawing sets it anew.
 */
#include "platform/font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace bm::platform {
namespace {

// FreeType measures outlines in 64ths of a pixel: a spread of 1.5 becomes 96.
constexpr float SUBPIXELS = 64;

/// FreeType replaces a glyph through its address, which rules out a smart pointer.
struct OwnedGlyph {
    FT_Glyph glyph = nullptr;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }
};

void Spread(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // On success this frees the old glyph and stores the outline at its address; on failure the
    // filled shape stays and is drawn instead.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

Image Whitened(const FT_Bitmap& coverage) {
    Image image(int(coverage.width), int(coverage.rows));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows may be padded, so they are found by pitch, not width.
            const std::uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            image.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace

void Font::Deleter::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void Font::Deleter::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

Font::Font(const std::filesystem::path& file, std::string contents)
    : contents_(std::make_unique<const std::string>(std::move(contents))) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 &&
                        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(contents_->data()),
                                           FT_Long(contents_->size()), 0, &face) == 0;
    // Handed over before the check, so that a library whose font failed to open is freed as well.
    library_.reset(library);
    face_.reset(face);
    if (!opened) throw std::runtime_error(file.string() + ": cannot be read as a font");
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

float Font::Advance(char32_t character) const {
    FT_Fixed units = 0;
    // In font units, so the result does not depend on the size last set: 1024 units of 2048 per em
    // give 0.5.
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
    return float(units) / face_->units_per_EM;
}

Font::Glyph Font::Rasterise(char32_t character, int pixels_per_em, float spread) {
    OwnedGlyph shape;
    if (FT_Set_Pixel_Sizes(face_.get(), 0, pixels_per_em) != 0 ||
        FT_Load_Char(face_.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape.glyph) != 0) {
        return {};
    }
    if (spread > 0) Spread(library_.get(), shape.glyph, spread);
    if (FT_Glyph_To_Bitmap(&shape.glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    // The conversion replaced the shape with a bitmap glyph, which makes this cast valid.
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape.glyph);
    return {Whitened(drawn.bitmap), drawn.left, drawn.top};
}

}  // namespace bm::platform
