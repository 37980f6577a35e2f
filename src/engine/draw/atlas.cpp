#include "engine/draw/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/batch.h"

namespace bm {
namespace {

constexpr int SMALLEST_SIDE = 2048, LARGEST_SIDE = 4096, SIDE_STEP = 1024;
/// The shared texture holds at least this many screens' worth of pixels, if it can: enough for the fullest
/// farm with the silo or the board open, so that opening one does not empty it and decode every picture
/// again.
constexpr float SCREENS_HELD = 10;
/// A picture that would take more than this part of it gets its own.
constexpr int LARGEST_SHARE = 16;
/// Shelves come in multiples of this height, so that pictures of about one size stand together.
constexpr int SHELF_STEP = 8;
constexpr int FRAMES_KEPT_UNSEEN = 300;
/// Pictures go up this many rows at a time, so that a large one is never copied whole.
constexpr int BAND_HEIGHT = 128;

/// With a transparent texel all around.
platform::Size PaddedSize(const Image& image) { return {image.width + 2, image.height + 2}; }

}  // namespace

void Atlas::BeginFrame(Vec2 screen_size) {
    const float wanted =
        std::max<float>(std::sqrt(screen_size.x * screen_size.y * SCREENS_HELD), needed_side_);
    const int side = std::clamp(int(std::ceil(wanted / SIDE_STEP)) * SIDE_STEP, SMALLEST_SIDE, LARGEST_SIDE);
    if (side != side_) {
        side_ = side;
        shared_.reset();
        shared_ = gpu_.CreateTexture({side, side});
        EmptyShared();
    }
    if (++frame_ % FRAMES_KEPT_UNSEEN != 0) return;
    entries_.EraseIf([&](Key, const Entry& entry) {
        return entry.own_texture && frame_ - entry.last_frame > FRAMES_KEPT_UNSEEN;
    });
}

const Atlas::Region* Atlas::Find(Key key) {
    Entry* found = entries_.Find(key);
    if (!found) return nullptr;
    found->last_frame = frame_;
    return &found->region;
}

const Atlas::Region& Atlas::Add(Key key, const Image& image, Vec2 pen) {
    const platform::Size padded = PaddedSize(image);
    const bool is_large = std::max(padded.width, padded.height) > side_ / 2 ||
                          padded.width * padded.height > side_ * side_ / LARGEST_SHARE;
    if (!is_large && !ShelfFor(padded)) {
        // Full again at once: it does not hold one frame's pictures, and every frame would decode them all.
        if (frame_ - emptied_in_frame_ <= 1) needed_side_ = side_ + SIDE_STEP;
        EmptyShared();
    }

    Entry& entry = entries_[key];
    if (is_large) {
        entry.own_texture = std::make_unique<platform::Texture>(gpu_.CreateTexture(padded));
        entry.region = Put(image, *entry.own_texture, Vec2(padded.width, padded.height), 0, 0);
    } else {
        entry.region = AddShared(image);
    }
    entry.region.pen = pen;
    entry.last_frame = frame_;
    return entry.region;
}

void Atlas::EmptyShared() {
    batch_.Flush();
    entries_.EraseIf([](Key, const Entry& entry) { return !entry.own_texture; });
    shelves_.clear();
    emptied_in_frame_ = frame_;
    Image white(4, 4);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    white_ = AddShared(white);
    // Clear of the rim, which would fade the edges of a shape.
    white_.uv = Rect::Around(white_.uv.Center(), white_.texel);
}

Atlas::Shelf* Atlas::ShelfFor(platform::Size size) {
    const int height = (size.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves_) {
        const bool is_snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (is_snug && shelf.filled + size.width <= side_) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + height <= side_ ? &shelves_.emplace_back(top, height, 0) : nullptr;
}

Atlas::Region Atlas::AddShared(const Image& image) {
    Shelf& shelf = *ShelfFor(PaddedSize(image));
    const int left = shelf.filled;
    shelf.filled += PaddedSize(image).width;
    return Put(image, shared_, Vec2(side_), left, shelf.top);
}

Atlas::Region Atlas::Put(const Image& image, const platform::Texture& texture, Vec2 texture_size, int left,
                         int top) {
    const auto [width, height] = PaddedSize(image);
    for (int row = 0; row < height; row += BAND_HEIGHT) {
        gpu_.Upload(texture, left, top + row,
                    image.Cropped(-1, row - 1, width, std::min(BAND_HEIGHT, height - row)));
    }
    const Vec2 texel = 1.0f / texture_size;
    const Vec2 corner(left + 1, top + 1);
    return {&texture, {corner * texel, (corner + Vec2(image.width, image.height)) * texel}, texel};
}

}  // namespace bm
