#pragma once
// The physics of one engine (engine.Use<PhysicsWorld>()): integrates the rigid bodies after the
// step callbacks and the animation system, keeps bodies out of each other and above the ground
// plane y = 0, reports contact begins and answers ray casts.
//
// Each step: bodies in id order integrate (see Rigidbody.h); moving spheres are swept against
// the other colliders; dynamic bodies are pushed out of the ground (spheres bounce and slide
// with friction) and out of each other, dynamic against dynamic in inverse proportion to their
// masses, kinematic and static colliders never moving; the new poses are written to the
// transforms; then the contact begins of the step are sent, in the order of the pair's lower
// body id and then its higher one.
//
// A pair touches when its shapes are within 0.01 of each other at the end of a step, or when a
// swept sphere met the other during it. Pairs without a dynamic body (kinematic or static on both
// sides), pairs on one body, ignored pairs and colliders of bodies with collision detection off
// do not touch. In a contact callback, Collision::relativeVelocity is the other body's velocity
// less this body's, as they were before the contact; Collision::point lies on the shapes' line
// of centres. A begin that an earlier callback of the same step made moot (the pair ignored, a
// collider parented, disabled or destroyed) is not sent. The ground sends no contacts; the
// match judges the ball's height itself.
//
// Same scene, same inputs, same bits: fixed order by id, no per-step allocation once the lists
// have grown to the scene's size.
#include <cstdint>
#include <vector>

#include "platform/core/System.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace kestrune::plat {

class Collider;
class Rigidbody;

class PhysicsWorld : public System {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Order() const override { return 200; }
    void Step(float dt) override;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // The ground plane's layer, for ray-cast masks. Not the objects' default layer 0, so a ray
    // that skips the players' layers (mask -10 skips 0 and 3) still finds the field.
    int groundLayer = 8;
    // Approach speeds below this do not bounce, so a dropped ball comes to rest.
    float bounceThreshold = 1.0f;

    // Ignoring lasts until cleared, across disabling; ignoring a touching pair ends its contact,
    // so clearing the flag while the two still overlap starts a new one at the next step.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool IsIgnored(const Collider* a, const Collider* b) const;

    // The nearest hit along the ray within maxDistance against the ground (from above) and every
    // enabled collider on a root object whose layer is in layerMask. Shapes that contain the
    // origin are not hit. Uses the transforms as they are now.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                 float maxDistance = Mathf::Infinity, int layerMask = LayerMask::All) const;

    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Pair {
        uint32_t i, j;  // indices into colliders_, i < j
        bool responded;
    };
    struct Contact {
        uint32_t i, j;
        Collider* a;
        Collider* b;
        Vector3 point;
    };

    uint32_t NewId() { return nextId_++; }
    void AcquireSlot(Collider* c);
    void ReleaseSlot(Collider* c);
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void Link(Collider* c, Rigidbody* b);
    void Unlink(Collider* c);
    void SortColliders();
    void GrowSlots(int capacity);
    void EnsureScratch();

    size_t PairIndex(int slotA, int slotB) const {
        return slotA < slotB ? static_cast<size_t>(slotA) * capacity_ + slotB
                             : static_cast<size_t>(slotB) * capacity_ + slotA;
    }
    bool Ignored(const Collider* a, const Collider* b) const;
    bool Participates(const Collider* c) const;

    void Integrate(float dt);
    static void Turn(Rigidbody* b, float dt);
    void PrepareShapes();
    void NoteMover(Collider* c, uint32_t i);
    static void SizeShape(Collider* c, Vector3 scale);
    void StartPoints();
    void SweepSpheres();
    void Ground(bool respond);
    void OrderSweep();
    bool RefreshSweep();
    bool RebuildSweep();
    void FindCandidates();
    void Separate();
    void Detect();
    void Finish(float dt);
    void Dispatch();
    static void CaptureRayShape(Collider* c);
    static bool RayShapeHolds(const Collider* c);
    void Touch(uint32_t i, uint32_t j);
    void MoveBody(Rigidbody* b, Vector3 delta);
    // How a pair can move along a contact normal: each body's free part of it and the pair's
    // combined inverse mass along it (0 when neither can move).
    struct PairResponse {
        Rigidbody* ma = nullptr;
        Rigidbody* mb = nullptr;
        Vector3 na, nb;
        float w = 0.0f;
    };
    static PairResponse ResponseOf(const Collider* a, const Collider* b, Vector3 n);
    void Respond(const Collider* a, const Collider* b, Vector3 n);
    void PushApart(const Collider* a, const Collider* b, Vector3 n, float depth);

    std::vector<Rigidbody*> bodies_;    // registered, by id
    std::vector<Collider*> colliders_;  // registered, by body id then id
    std::vector<Collider*> slotOwner_;  // slot -> collider
    std::vector<int> freeSlots_;
    std::vector<uint8_t> ignore_;    // capacity_ × capacity_, upper triangle used
    std::vector<uint32_t> touched_;  // step stamp of the pair's last touch
    int capacity_ = 0;
    uint32_t nextId_ = 1;
    uint32_t stamp_ = 1;

    std::vector<uint32_t> active_;    // indices of the colliders taking part this step
    std::vector<uint32_t> grounded_;  // ... of them, those on a body free to move in y
    std::vector<uint32_t> spheres_;   // ... of them, the spheres on a dynamic body
    std::vector<Pair> candidates_;
    struct Swept {
        float x;
        uint32_t i;
    };
    static bool SweptBefore(const Swept& l, const Swept& r) {
        return l.x < r.x || (l.x == r.x && l.i < r.i);
    }
    std::vector<Swept> sweep_;  // the candidates search's colliders by centre x
    // Bumped whenever colliders_ is reordered or shrinks: the indices in sweep_ then no longer
    // name the same colliders.
    uint32_t layout_ = 0;
    uint32_t sweepLayout_ = 0;
    bool sweepJoins_ = false;  // a collider started or stopped taking part this step
    std::vector<Contact> contacts_;
    std::vector<Pair> sweepHits_;
};

}  // namespace kestrune::plat
