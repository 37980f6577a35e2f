/*
 * Crops, shrinks and compresses bitmaps. `Shrunk` averages by area in whole numbers: `Shares`
 * works out for each axis which old pixels feed a new one and by how much, then old rows are
 * blended into one row, whose columns are blended into the new pixels. As colours are
 * premultiplied, each channel can be averaged by itself without transparent pixels tinting the
 * result.
 */
#include "platform/image.h"

#include <algorithm>
#include <memory>

#include <zstd.h>

namespace bm {
namespace {

constexpr int COMPRESSION_LEVEL = 3;
constexpr int CHANNELS = sizeof(Pixel);
// A weight of one is 4096. Two weights multiplied take 24 bits and a channel 8 more, so the sums
// in `Shrunk` just fit 32 bits.
constexpr int WEIGHT_BITS = 12;

/// How much one old row or column adds to one new one.
struct Share {
    int from, to;
    std::uint32_t weight;
};

/// In the order of `to`. The weights of each `to` add up to exactly one, so flat colour stays as it is.
std::vector<Share> Shares(std::int64_t old_size, std::int64_t new_size) {
    std::vector<Share> shares;
    for (int to = 0; to < new_size; ++to) {
        // An old pixel counts as `new_size` units long and a new one as `old_size`, which keeps
        // the edges whole. From 3 pixels to 2, the first new one gets 2730 of the first old one
        // and 1366 of the second.
        const std::int64_t start = to * old_size;
        const auto covered = [&](std::int64_t edge) {
            // Each weight is the difference of two rounded edges, so the rounding errors cancel in
            // the sum.
            return (std::clamp<std::int64_t>(edge * new_size - start, 0, old_size) << WEIGHT_BITS) / old_size;
        };
        for (int from = int(start / new_size); from * new_size < start + old_size; ++from) {
            shares.push_back({from, to, std::uint32_t(covered(from + 1) - covered(from))});
        }
    }
    return shares;
}

}  // namespace

Image Image::Cropped(int left, int top, int new_width, int new_height) const {
    Image part(new_width, new_height);
    // With `left` at -2, a new width of 5 copies from column 0 on: three pixels, into columns 2 to
    // 4. Without overlap `count` is not positive and nothing is copied.
    const int first = std::max(left, 0);
    const int count = std::min(left + new_width, width) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + new_height, height); ++y) {
        std::copy_n(&At(first, y), count, &part.At(first - left, y - top));
    }
    return part;
}

Image Image::Shrunk(int new_width, int new_height) const {
    if (new_width == width && new_height == height) return *this;
    Image result(new_width, new_height);
    const std::vector<Share> columns = Shares(width, new_width);
    const std::vector<Share> rows = Shares(height, new_height);
    std::vector<std::uint32_t> blended_row(width * CHANNELS);
    std::vector<std::uint32_t> sums(new_width * CHANNELS);
    // Runs on from one new row to the next, which needs `rows` in the order of `to`.
    auto row = rows.begin();
    for (int y = 0; y < new_height; ++y) {
        std::ranges::fill(blended_row, 0);
        for (; row != rows.end() && row->to == y; ++row) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&At(0, row->from));
            const std::uint32_t weight = row->weight;
            for (std::size_t i = 0; i < blended_row.size(); ++i) blended_row[i] += bytes[i] * weight;
        }
        // Half a unit, so that the shift rounds to nearest.
        std::ranges::fill(sums, 1u << (2 * WEIGHT_BITS - 1));
        for (const auto [from, to, weight] : columns) {
            for (int c = 0; c < CHANNELS; ++c)
                sums[to * CHANNELS + c] += blended_row[from * CHANNELS + c] * weight;
        }
        std::ranges::transform(sums, reinterpret_cast<std::uint8_t*>(&result.At(0, y)),
                               [](std::uint32_t sum) { return std::uint8_t(sum >> 2 * WEIGHT_BITS); });
    }
    return result;
}

std::string Image::Compress() const {
    const std::size_t size = pixels.size() * sizeof(Pixel);
    std::string data(ZSTD_compressBound(size), '\0');
    // The checksum lets a damaged pack be refused rather than shown as noise.
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, COMPRESSION_LEVEL);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    data.resize(ZSTD_compress2(context.get(), data.data(), data.size(), pixels.data(), size));
    data.shrink_to_fit();
    return data;
}

std::optional<Image> Image::Decompress(std::string_view data, int width, int height) {
    const std::size_t size = std::size_t(width) * height * sizeof(Pixel);
    // The size in the frame's header is compared before memory is taken for the image. Zstd's
    // error codes are huge numbers, so they fail this test and the next one too.
    if (width <= 0 || height <= 0 || ZSTD_getFrameContentSize(data.data(), data.size()) != size)
        return std::nullopt;
    Image image(width, height);
    if (ZSTD_decompress(image.pixels.data(), size, data.data(), data.size()) != size) return std::nullopt;
    return image;
}

}  // namespace bm
