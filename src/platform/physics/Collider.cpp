/*
 * Ties a collider's lifecycle to its slot and registration in PhysicsWorld, and derives its world
 * shape from the object's current transform.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace kestrune::plat {

Collider::~Collider() {
    // Null once OnDestroy has released the slot, so the teardown is not repeated.
    if (!world_) return;
    world_->RemoveCollider(this);
    world_->ReleaseSlot(this);
}

uint32_t Collider::bodyId() const { return body_ ? body_->id() : id_; }

void Collider::OnCreate() { engine().Use<PhysicsWorld>().AcquireSlot(this); }

void Collider::OnEnable() {
    if (!world_) engine().Use<PhysicsWorld>().AcquireSlot(this);
    world_->AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (!world_) return;
    // Removal comes first because ReleaseSlot clears world_.
    world_->RemoveCollider(this);
    world_->ReleaseSlot(this);
}

Vector3 Collider::WorldCenter() const {
    const Object* o = object();
    return o->position() + o->rotation() * Vector3::Scale(o->lossyScale(), center);
}

float Collider::WorldRadius() const {
    float r = 0.0f, hs = 0.0f;
    ScaledSize(object()->lossyScale(), r, hs);
    return r;
}

float Collider::WorldHalfSegment() const {
    float r = 0.0f, hs = 0.0f;
    // A capsule of radius 0.5 and height 2 at scale 1 gives 1 - 0.5 = 0.5.
    ScaledSize(object()->lossyScale(), r, hs);
    return hs;
}

}  // namespace kestrune::plat
