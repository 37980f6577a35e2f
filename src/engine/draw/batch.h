#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/math.h"
#include "platform/gpu.h"

namespace bm {

/// Gathers shapes in world units into as few draw calls as their textures allow. It clips them itself,
/// because changing the GPU's clip would end the call.
class Batch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        glm::vec4 color;  ///< Premultiplied.
    };

    explicit Batch(platform::Gpu& gpu) : gpu_(gpu) {}

    Transform world_to_window;
    Rect clip;

    /// A triangle or a convex quadrilateral. The texture must stay as it is until the next `Flush`.
    void Add(const platform::Texture& texture, std::span<const Corner> shape);
    void Flush();

private:
    void AddFan(std::span<const Corner> shape);

    platform::Gpu& gpu_;
    const platform::Texture* texture_ = nullptr;
    std::vector<platform::Gpu::Vertex> vertices_;
};

}  // namespace bm
