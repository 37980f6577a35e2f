#pragma once

#include <memory>
#include <vector>

#include "engine/scene/camera.h"

namespace bm {

class Assets;
class Canvas;
class Object;
class Renderer;
struct Proof;
namespace platform {
class Gpu;
}

/// Draws scenes. It keeps the textures, so one painter serves every frame, and any number of games.
class Painter {
public:
    /// Both must outlive the painter. Throws `AssetError` for a missing font.
    Painter(platform::Gpu& gpu, const Assets& assets);
    ~Painter();

    /// Draws a whole frame without presenting it. The camera's `window_size` is the GPU's output size.
    /// Throws `AssetError` for a picture that cannot be read. A proof is filled with what was drawn.
    void Paint(const Object& root, const Camera& camera, Proof* proof = nullptr) {
        Paint(root, camera, camera.Sight(), camera.PixelsPerUnit(), proof);
    }
    /// The same for any part of the world, which is put in the middle of the window.
    void Paint(const Object& root, const Camera& camera, const Rect& view, float pixels_per_unit,
               Proof* proof = nullptr);

private:
    struct Item {
        int order;
        float nearness;
        int place_in_tree;
        const Renderer* renderer;
        Transform placement;
        Rect clip;
    };

    void Collect(const Object& object, const Transform& parent, Rect clip, LayerMask layers);

    std::unique_ptr<Canvas> canvas_;
    std::vector<Item> items_;
    Rect view_;
};

}  // namespace bm
