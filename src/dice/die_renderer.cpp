#include "dice/die_renderer.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/mat3x2.hpp>

#include "engine/assets/node.h"
#include "engine/assets/sprite_table.h"
#include "engine/draw/canvas.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

constexpr float PICTURE_SIZE = 0.4f;
constexpr Vec3 TO_LIGHT{-0.36f, 0.92f, 0.15f};

// In edges of the die.
constexpr float ROUNDING = 0.12f;
constexpr float OUTLINE = 0.03f;
constexpr float CORE = 1 - 2 * ROUNDING;

/// Stretches a picture over a parallelogram.
Transform Spanning(Vec2 centre, Vec2 across, Vec2 up) {
    return {across / PICTURE_SIZE, up / PICTURE_SIZE, centre};
}

/// For a direction along one axis, one along the next.
Vec3 NextAxis(Vec3 axis) { return {axis.z, axis.x, axis.y}; }

}  // namespace

/// The die as the eye sees it. It is small enough to have one perspective throughout, which keeps each face
/// a parallelogram.
struct DieRenderer::View {
    View(const RigidCube& body, Vec3 eye, const Transform& placement) {
        const RigidCube::Pose pose = body.pose();
        rotation = glm::mat3_cast(pose.rotation);
        to_eye = eye - pose.position;
        const float nearness = eye.y / std::max(to_eye.y, body.setup().edge);
        const Vec3 on_floor = eye - to_eye * nearness;
        const Vec2 lean = -Vec2{to_eye.x, to_eye.z} * nearness / eye.y;
        const glm::mat2 to_screen(placement.x_axis, placement.y_axis);

        centre = placement.Apply({on_floor.x, on_floor.z});
        edge = glm::length(placement.x_axis) * nearness * body.setup().edge;
        project = to_screen * glm::mat3x2({1, 0}, lean, {0, 1}) * rotation * (nearness * body.setup().edge);
    }

    bool Sees(Vec3 normal) const { return glm::dot(rotation * normal, to_eye) > 0; }
    /// A face of a cube about the die's centre, `size` edges across.
    Transform Face(Vec3 normal, float size) const {
        const Vec3 out = normal * size;
        return Spanning(centre + project * out / 2.0f, project * NextAxis(out),
                        project * NextAxis(NextAxis(out)));
    }

    glm::mat3 rotation;
    Vec3 to_eye;
    Vec2 centre;
    float edge;           ///< On the screen.
    glm::mat3x2 project;  ///< From the die's own space, in edges, to the screen.
};

void DieRenderer::Configure(const Node& node) {
    Renderer::Configure(node);
    eye = node.Point("eye", eye);
    outline = node.Colour("outline", BLACK);
    shade = node.Colour("shade", color);
}

void DieRenderer::Awake() {
    die = object().Get<Die>();
    for (int side = 1; side <= Die::SIDES; ++side)
        faces[side - 1] = GetSprite(fmt::format("dice/die/face_{}", side));
    disc = GetSprite("dice/die/disc");
    square = GetSprite("dice/die/square");
    shadow = GetSprite("dice/die/shadow");
}

void DieRenderer::Draw(Canvas& canvas, const Transform& placement) const {
    const View view(die->body(), eye, placement);
    DrawShadow(canvas, placement, die->body().pose().position);
    DrawBody(canvas, view, ROUNDING + OUTLINE, outline);
    DrawBody(canvas, view, ROUNDING, shade);
    DrawFaces(canvas, view);
}

/// It spreads and fades as the die rises.
void DieRenderer::DrawShadow(Canvas& canvas, const Transform& placement, Vec3 position) const {
    const Vec3 on_floor = position - TO_LIGHT * (position.y / TO_LIGHT.y);
    const float size = die->body().setup().edge * (1.9f + 0.2f * position.y);
    canvas.DrawSprite(*shadow, placement * Spanning({on_floor.x, on_floor.z}, {size, 0}, {0, size}),
                      {1, 1, 1, 1 / (1 + 0.5f * position.y)});
}

/// The shape of a rounded cube: a smaller cube, with a rod along each edge and a ball on each corner.
void DieRenderer::DrawBody(Canvas& canvas, const View& view, float rounding, Color paint) const {
    const float thickness = 2 * rounding * view.edge;
    for (int side = 1; side <= Die::SIDES; ++side) {
        if (!view.Sees(Die::HitVector(side))) continue;
        const Transform face = view.Face(Die::HitVector(side), CORE);
        canvas.DrawSprite(*square, face, paint);

        Vec2 corner = Vec2(PICTURE_SIZE / 2);
        for (int turn = 0; turn < 4; ++turn) {
            const Vec2 from = face.Apply(corner);
            corner = {-corner.y, corner.x};
            const Vec2 along = face.Apply(corner) - from;
            canvas.DrawSprite(*disc, Spanning(from, {thickness, 0}, {0, thickness}), paint);
            if (along == Vec2{0, 0}) continue;
            const Vec2 across = glm::normalize(Vec2{-along.y, along.x}) * thickness;
            canvas.DrawSprite(*square, Spanning(from + along / 2.0f, along, across), paint);
        }
    }
}

void DieRenderer::DrawFaces(Canvas& canvas, const View& view) const {
    for (int side = 1; side <= Die::SIDES; ++side) {
        const Vec3 normal = Die::HitVector(side);
        if (!view.Sees(normal)) continue;
        const float light = glm::dot(view.rotation * normal, TO_LIGHT);
        canvas.DrawSprite(*faces[side - 1], view.Face(normal, 1), Lerp(shade, color, std::max(light, 0.0f)));
    }
}

}  // namespace bm
