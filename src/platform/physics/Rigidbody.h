#pragma once
// A rigid body moved by the physics step (PhysicsWorld, system order 200).
//
// Pose. The body's pose is its object's transform: each step reads position and rotation from
// the transform, integrates, and writes them back. Writing the transform, or SetPosition and
// SetRotation, is therefore a teleport: the next step starts from there and sweeps nothing in
// between. A body takes part only while it is enabled on a root object; a parented body (the
// ball in a hand) is carried by its parent and left alone.
//
// One step of a dynamic body, in this order:
//   1. velocity += gravity × dt (when useGravity) + the forces added since the last step;
//      frozen position axes zero their velocity components, frozen rotations their angular ones;
//   2. position += velocity × dt; rotation turns by angularVelocity × dt;
//   3. ground plane, swept spheres and push-apart move the body and change its velocity;
//   4. drag: velocity × max(0, 1 − drag × dt), the same for angularVelocity and angularDrag.
//
// Per-step velocity writers (root motion). A system whose Order() is below 200 (the animation
// system, 100) or a component's OnStep sets `velocity` every step before the physics runs, and
// usually only its horizontal part, so gravity keeps acting on y:
//     body->velocity.x = v.x;
//     body->velocity.z = v.z;
// Since drag is applied last, a velocity written every step moves the body exactly
// velocity × dt (less any push-apart by other bodies) whatever the drag; drag only slows down
// what carries over once the writer stops (drag 14 coasts a few centimetres, drag 500 stops
// dead within one step). Gravity and frozen axes apply as configured.
//
// Kinematic bodies are moved only by transform writes: they are never pushed, their velocity
// is neither integrated nor used, and added forces are dropped.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace kestrune::plat {

class Collider;
class PhysicsWorld;

enum class ForceMode : uint8_t {
    Force,           // mass × distance / s², spread over the next step
    Impulse,         // mass × distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    // Bits of `constraints`. Axes are world axes.
    enum Constraints : unsigned {
        None = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    ~Rigidbody() override;

    float mass = 1.0f;          // used from 1e-7 up
    float drag = 0.0f;          // per second
    float angularDrag = 0.05f;  // per second
    Vector3 velocity;           // units per second
    Vector3 angularVelocity;    // degrees per second about the world axes
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;  // off: no contacts, no push-apart, no ground
    unsigned constraints = None;

    // Adds to the next step only; kinematic and parented bodies drop it.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports: write the object's transform.
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);

    // Unique within the engine's physics, from the first activation on; 0 before. Contacts are
    // reported in the order of these ids.
    uint32_t id() const { return id_; }

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    uint32_t id_ = 0;
    bool registered_ = false;
    std::vector<Collider*> colliders_;  // the registered colliders on this object

    // Added since the last step, by mode.
    Vector3 force_;
    Vector3 impulse_;
    Vector3 deltaV_;
    bool pushed_ = false;  // any of the three above may be non-zero

    // Per-step state, written by the world.
    bool active_ = false;
    bool dynamic_ = false;
    bool turned_ = false;
    float invMass_ = 0.0f;
    Vector3 free_;     // 1 for each position axis the body may move along, else 0
    Vector3 p0_, p1_;  // position at the start and the end of the step
    Vector3 v0_;       // velocity before contacts, reported in collisions
    Quaternion q1_;
};

}  // namespace kestrune::plat
