/*
 * Simulates one cube in a walled tray with Bullet, in fixed steps, and shows it smoothly at any
 * frame rate. `Advance` saves up time and spends it in whole steps, remembering the pose before
 * the latest one; `pose` blends from that to the current pose by the time left over. `Place`,
 * `AddTorque` and `AddImpulse` act on the body directly, and their effect on the motion shows from
 * the next step on.
 */
#include "engine/physics/rigid_cube.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

namespace bm {
namespace {

constexpr float STEP = 0.01f;
/// Slower contacts are the cube sliding or settling, not striking.
constexpr float STRIKING_SPEED = 0.6f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

RigidCube::Pose PoseOf(const btRigidBody& body) {
    // Bullet orders a quaternion x, y, z, w, but glm's constructor takes w first.
    const btQuaternion q = body.getOrientation();
    return {FromBullet(body.getCenterOfMassPosition()), {q.w(), q.x(), q.y(), q.z()}};
}

// Bullet does not work this out from the mass; with zero inertia the cube would never turn.
btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

/// The default pools are sized for thousands of bodies.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return pools;
}

/// A thick block beyond one side of the tray. A box meets it with all its corners at once, which a plane
/// does not offer.
struct Side {
    static constexpr float HALF = 20;

    Side(Vec3 outwards, float distance, float friction) {
        // Moves the centre out by half the block, so its near face lies at `distance`: for 2 the
        // centre is at 22 and the face at 22 - 20 = 2.
        body.getWorldTransform().setOrigin(ToBullet(outwards * (distance + HALF)));
        body.setFriction(friction);
        // Bullet multiplies the restitution of the two bodies that touch, so 1 leaves the bounce
        // to the cube.
        body.setRestitution(1);
    }

    btBoxShape shape{{HALF, HALF, HALF}};
    // A mass of zero makes the body static.
    btRigidBody body{0, nullptr, &shape};
};

}  // namespace

struct RigidCube::World {
    explicit World(const Setup& setup)
        : shape(ToBullet(Vec3(setup.edge / 2))),
          cube(setup.mass, nullptr, &shape, InertiaOf(shape, setup.mass)) {
        // The floor's top is at height 0. The walls get no friction, so the cube slides down them
        // instead of clinging.
        sides.emplace_back(Vec3{0, -1, 0}, 0, setup.friction);
        for (const float sign : {-1.0f, 1.0f}) {
            sides.emplace_back(Vec3{sign, 0, 0}, setup.tray.x / 2, 0);
            sides.emplace_back(Vec3{0, 0, sign}, setup.tray.y / 2, 0);
        }
        // Bullet keeps these pointers, and each body points to its own shape, so a side must never
        // move. A deque leaves its elements in place as it grows.
        for (Side& side : sides) dynamics.addRigidBody(&side.body);

        cube.setFriction(1);
        cube.setRestitution(setup.bounce);
        // A cube at rest would otherwise be put to sleep, and later pushes would not wake it.
        cube.setActivationState(DISABLE_DEACTIVATION);
        dynamics.setGravity({0, -setup.gravity, 0});
        dynamics.addRigidBody(&cube);
    }

    /// True if something other than gravity has changed the cube's course sharply.
    bool Step() {
        // At rest under a gravity of 10, a free fall would give -0.1 and the floor holds it at 0:
        // a change of 0.1, no strike. Landing at speed 2 without a bounce changes it by about 2,
        // which is one. Impulses given between steps are already in the velocity and do not count.
        const btVector3 falling_freely = cube.getLinearVelocity() + dynamics.getGravity() * STEP;
        // With 0 substeps Bullet takes exactly one step of this length, instead of dividing time
        // by its own clock.
        dynamics.stepSimulation(STEP, 0);
        return cube.getLinearVelocity().distance(falling_freely) > STRIKING_SPEED;
    }

    btBoxShape shape;
    btRigidBody cube;
    std::deque<Side> sides;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Last, because its destructor still uses all of the above.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

RigidCube::RigidCube(const Setup& setup) : setup_(setup), world_(std::make_unique<World>(setup)) {}

RigidCube::~RigidCube() = default;

void RigidCube::Place(const Pose& pose) {
    const glm::quat& q = pose.rotation;
    btRigidBody& cube = world_->cube;
    cube.setCenterOfMassTransform(btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position)));
    cube.setLinearVelocity({0, 0, 0});
    cube.setAngularVelocity({0, 0, 0});
    cube.clearForces();
    // Both ends of the blend are now the same, so the cube does not glide over from where it was.
    previous_ = pose;
}

// Bullet clears torques after a step, so this acts for one `STEP` however long the next `Advance`
// is.
void RigidCube::AddTorque(Vec3 torque) { world_->cube.applyTorque(ToBullet(torque)); }

// Changes the velocity at once, and adds no spin because it acts through the centre.
void RigidCube::AddImpulse(Vec3 impulse) { world_->cube.applyCentralImpulse(ToBullet(impulse)); }

bool RigidCube::Advance(float seconds) {
    bool struck = false;
    // From zero, 0.025 seconds makes two steps and leaves 0.005 for later. A shorter time than
    // `STEP` may make none, and then nothing is struck.
    for (unspent_time_ += seconds; unspent_time_ >= STEP; unspent_time_ -= STEP) {
        previous_ = PoseOf(world_->cube);
        struck |= world_->Step();
    }
    return struck;
}

RigidCube::Pose RigidCube::pose() const {
    const Pose next = PoseOf(world_->cube);
    // Runs from 0 up to 1, so the pose shown trails the simulation by up to one step.
    const float t = unspent_time_ / STEP;
    return {Lerp(previous_.position, next.position, t), glm::slerp(previous_.rotation, next.rotation, t)};
}

Vec3 RigidCube::velocity() const { return FromBullet(world_->cube.getLinearVelocity()); }

Vec3 RigidCube::angular_velocity() const { return FromBullet(world_->cube.getAngularVelocity()); }

// Tests the cube alone, at its simulated pose rather than the blended one, so the tray's sides
// never block the ray. The point found is in the cube's own coordinates; a miss gives nothing.
std::optional<Vec3> RigidCube::Raycast(Vec3 from, Vec3 to) const {
    const auto at = [](Vec3 point) { return btTransform(btQuaternion::getIdentity(), ToBullet(point)); };
    const btTransform& placement = world_->cube.getWorldTransform();
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(at(from), at(to), &world_->cube, &world_->shape, placement, hit);
    if (!hit.hasHit()) return {};
    return FromBullet(placement.invXform(hit.m_hitPointWorld));
}

}  // namespace bm
