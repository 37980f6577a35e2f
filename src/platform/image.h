#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

/// A colour already multiplied by its alpha, laid out as little-endian ARGB.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A bitmap in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// A part of the image. Whatever lies outside the image is transparent.
    Image Cropped(int left, int top, int new_width, int new_height) const;
    /// Each new pixel is the average of the area that it covers.
    Image Shrunk(int new_width, int new_height) const;

    std::string Compress() const;
    /// Nothing if the data is damaged or of another size.
    static std::optional<Image> Decompress(std::string_view data, int width, int height);
};

}  // namespace bm
