#pragma once

#include <memory>
#include <vector>

#include "engine/key_table.h"
#include "engine/math.h"
#include "platform/gpu.h"

namespace bm {

class Batch;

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

    /// What waits in the batch is drawn before the shared texture is emptied.
    Atlas(platform::Gpu& gpu, Batch& batch) : gpu_(gpu), batch_(batch) {}

    /// Suits the shared texture to the screen and to what a frame needs, and lets go of large pictures that
    /// have long been out of sight.
    void BeginFrame(Vec2 screen_size);

    const Region* Find(Key key);
    /// This may empty the shared texture, and so end the regions given out before.
    const Region& Add(Key key, const Image& image, Vec2 pen = {0, 0});
    /// Plain white, for untextured shapes.
    const Region& White() const { return white_; }

private:
    struct Entry {
        Region region;
        /// On the heap, where its regions find it however the table moves the entry.
        std::unique_ptr<platform::Texture> own_texture;
        int last_frame;
    };
    struct Shelf {
        int top, height, filled;
    };

    void EmptyShared();
    Shelf* ShelfFor(platform::Size size);
    Region AddShared(const Image& image);
    Region Put(const Image& image, const platform::Texture& texture, Vec2 texture_size, int left, int top);

    platform::Gpu& gpu_;
    Batch& batch_;
    platform::Texture shared_;
    int side_ = 0;
    int needed_side_ = 0;
    int emptied_in_frame_ = 0;
    std::vector<Shelf> shelves_;
    KeyTable<Entry> entries_;
    Region white_{};
    int frame_ = 0;
};

}  // namespace bm
