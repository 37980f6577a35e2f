#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace bm::platform {

/// One typeface. Failures throw `std::runtime_error` with a one-line message.
class Font {
public:
    /// A white picture of a character.
    struct Glyph {
        Image image;
        int left = 0, top = 0;  ///< Its corner, in pixels from the pen, y up.
    };

    /// The font is read from `contents`; `file` only names it.
    Font(const std::filesystem::path& file, std::string contents);

    bool Has(char32_t character) const;
    /// How far the pen moves, in ems.
    float Advance(char32_t character) const;
    /// With a `spread`, the outline instead: it reaches that many pixels to either side of the shape's edge.
    Glyph Rasterise(char32_t character, int pixels_per_em, float spread);

private:
    struct Deleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<const std::string> contents_;  ///< Read by the face as long as it lives, where it stays.
    std::unique_ptr<FT_LibraryRec_, Deleter> library_;
    std::unique_ptr<FT_FaceRec_, Deleter> face_;
};

}  // namespace bm::platform
