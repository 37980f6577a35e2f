#include "engine/draw/atlas.h"

#include <algorithm>

namespace bm {
namespace {

constexpr int SMALL_SIDE = 2048;
constexpr int LARGE_SIDE = 4096;
/// The shared texture holds at least this many windows' worth of pixels, if it can.
constexpr float WINDOWS_HELD = 4;
/// A picture that would take more than this part of it gets its own.
constexpr int LARGEST_SHARE = 16;
/// Shelves come in multiples of this height, so that pictures of about one size stand together.
constexpr int SHELF_STEP = 8;
constexpr int FRAMES_KEPT_UNSEEN = 300;

Atlas::Region RegionOf(const platform::Texture& texture, Vec2 texture_size, Vec2 corner,
                       const Image& padded) {
    const Vec2 texel = 1.0f / texture_size;
    return {&texture,
            {(corner + 1.0f) * texel, (corner + Vec2(padded.width, padded.height) - 1.0f) * texel},
            texel};
}

}  // namespace

void Atlas::BeginFrame(Vec2 window_size) {
    const int side =
        window_size.x * window_size.y * WINDOWS_HELD > SMALL_SIDE * SMALL_SIDE ? LARGE_SIDE : SMALL_SIDE;
    if (side != side_) {
        side_ = side;
        shared_.reset();
        shared_ = gpu_.CreateTexture({side, side});
        EmptyShared();
    }
    if (++frame_ % FRAMES_KEPT_UNSEEN != 0) return;
    std::erase_if(entries_, [&](const auto& keyed) {
        return keyed.second.own_texture && frame_ - keyed.second.last_frame > FRAMES_KEPT_UNSEEN;
    });
}

const Atlas::Region* Atlas::Find(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.last_frame = frame_;
    return &found->second.region;
}

const Atlas::Region& Atlas::Add(Key key, const Image& image, Vec2 pen) {
    const Image padded = image.Cropped(-1, -1, image.width + 2, image.height + 2);
    const bool is_large = std::max(padded.width, padded.height) > side_ / 2 ||
                          std::ssize(padded.pixels) > side_ * side_ / LARGEST_SHARE;
    if (!is_large && !ShelfFor(padded)) EmptyShared();

    Entry& entry = entries_[key];
    if (is_large) {
        entry.own_texture = gpu_.CreateTexture({padded.width, padded.height});
        gpu_.Upload(entry.own_texture, 0, 0, padded);
        entry.region = RegionOf(entry.own_texture, Vec2(padded.width, padded.height), {0, 0}, padded);
    } else {
        entry.region = AddShared(padded);
    }
    entry.region.pen = pen;
    entry.last_frame = frame_;
    return entry.region;
}

void Atlas::EmptyShared() {
    std::erase_if(entries_, [](const auto& keyed) { return !keyed.second.own_texture; });
    shelves_.clear();
    Image white(4, 4);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    white_ = AddShared(white);
}

Atlas::Shelf* Atlas::ShelfFor(const Image& image) {
    const int height = (image.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves_) {
        const bool is_snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (is_snug && shelf.filled + image.width <= side_) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + height <= side_ ? &shelves_.emplace_back(top, height, 0) : nullptr;
}

Atlas::Region Atlas::AddShared(const Image& padded) {
    Shelf& shelf = *ShelfFor(padded);
    const int left = shelf.filled;
    shelf.filled += padded.width;
    gpu_.Upload(shared_, left, shelf.top, padded);
    return RegionOf(shared_, Vec2(side_), Vec2(left, shelf.top), padded);
}

}  // namespace bm
