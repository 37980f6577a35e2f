#pragma once

#include <array>

#include "dice/die.h"
#include "engine/draw/renderer.h"

namespace bm {

/// Draws the `Die` of its object in perspective. The tray's floor lies in the object's plane, with the tray's
/// z pointing up the screen.
class DieRenderer final : public Renderer {
public:
    void Configure(const Node& node) override;
    void Awake() override;
    void Draw(Canvas& canvas, const Transform& placement) const override;

private:
    struct View;

    void DrawShadow(Canvas& canvas, const Transform& placement, Vec3 position) const;
    void DrawBody(Canvas& canvas, const View& view, float rounding, Color paint) const;
    void DrawFaces(Canvas& canvas, const View& view) const;

    Ref<Die> die;
    Vec3 eye{0, 0, 0};  ///< In the tray's space.
    Color outline;
    Color shade;
    // Each of these pictures fills a square of `PICTURE_SIZE`.
    std::array<const Sprite*, Die::SIDES> faces{};
    const Sprite* disc = nullptr;
    const Sprite* square = nullptr;
    const Sprite* shadow = nullptr;
};

}  // namespace bm
