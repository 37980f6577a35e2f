#pragma once

#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/math.h"

namespace bm {

/// A rigid cube alone in a tray: a floor at y = 0, with y up, and four walls. It moves in fixed steps, so a
/// throw ends the same way at any frame rate.
class RigidCube {
public:
    struct Setup {
        float edge = 1;
        float mass = 1;
        float gravity = 10;
        float bounce = 0;
        float friction = 0.5f;  ///< Of the floor; the walls are smooth.
        Vec2 tray{10, 10};      ///< Along x and z, about the origin.
    };
    struct Pose {
        Vec3 position{0, 0, 0};
        glm::quat rotation{1, 0, 0, 0};
    };

    explicit RigidCube(const Setup& setup);
    ~RigidCube();

    /// Puts it there, at rest.
    void Place(const Pose& pose);
    /// Acts for the next step only.
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    /// True if the cube has struck the floor or a wall meanwhile.
    bool Advance(float seconds);

    const Setup& setup() const { return setup_; }
    /// Blended between the last two steps, so that it moves evenly from frame to frame.
    Pose pose() const;
    Vec3 velocity() const;
    Vec3 angular_velocity() const;
    /// Where a ray first meets the cube, in the cube's own space.
    std::optional<Vec3> Raycast(Vec3 from, Vec3 to) const;

private:
    struct World;

    Setup setup_;
    std::unique_ptr<World> world_;
    Pose previous_;
    float unspent_time_ = 0;
};

}  // namespace bm
