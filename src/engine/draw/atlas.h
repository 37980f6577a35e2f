#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "platform/gpu.h"

namespace bm {

/// The pictures that are on the GPU. Small ones share a texture, so that they can be drawn together; it is
/// emptied when it is full, and fills again with what is still being drawn. Large ones get a texture each.
class Atlas {
public:
    using Key = std::uint64_t;
    struct Region {
        const platform::Texture* texture;
        Rect uv;     ///< y down. A transparent texel lies all around it.
        Vec2 texel;  ///< The size of one, in the units of `uv`.
        Vec2 pen;    ///< For a glyph: its top left corner in texels from the pen, y up.
    };

    explicit Atlas(platform::Gpu& gpu) : gpu_(gpu) {}

    /// Suits the shared texture to the window, and lets go of large pictures that have long been out of
    /// sight.
    void BeginFrame(Vec2 window_size);

    const Region* Find(Key key);
    /// Whatever is waiting to be drawn must be drawn first: this may empty the shared texture.
    const Region& Add(Key key, const Image& image, Vec2 pen = {0, 0});
    /// Plain white, for untextured shapes.
    const Region& White() const { return white_; }

private:
    struct Entry {
        Region region;
        platform::Texture own_texture;
        int last_frame;
    };
    struct Shelf {
        int top, height, filled;
    };

    void EmptyShared();
    Shelf* ShelfFor(const Image& image);
    Region AddShared(const Image& padded);

    platform::Gpu& gpu_;
    platform::Texture shared_;
    int side_ = 0;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, Entry> entries_;
    Region white_{};
    int frame_ = 0;
};

}  // namespace bm
