/*
 * Writes an image as a PNG with straight alpha, the form that PNG stores, by dividing alpha back
 * out of a copy of the pixels.
 */
#include "platform/png.h"

#include <algorithm>

#include <png.h>

namespace bm::platform {
namespace {

Pixel Unmultiplied(Pixel pixel) {
    // An alpha of 0 would be a division by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto divided = [&](int channel) {
        // Adding half the divisor rounds to nearest: 64 at alpha 128 becomes 128.
        return std::uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {divided(pixel.b), divided(pixel.g), divided(pixel.r), pixel.a};
}

}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& file) {
    std::vector<Pixel> pixels(image.pixels.size());
    std::ranges::transform(image.pixels, pixels.begin(), Unmultiplied);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width),
                  .height = png_uint_32(image.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace bm::platform
