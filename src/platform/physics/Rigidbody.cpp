/*
 * Ties the component's life cycle to its registration in the physics world and gathers pushes, by
 * mode, for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace kestrune::plat {

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnCreate() {
    PhysicsWorld& w = engine().Use<PhysicsWorld>();
    world_ = &w;
    // An id, once given, is kept, so contact order survives repeated activation.
    if (id_ == 0) id_ = w.NewId();
}

void Rigidbody::OnEnable() {
    if (!world_) OnCreate();
    world_->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    pushed_ = true;
    // The sums stay apart because mass and dt scale them differently: at mass 2 and dt 0.02, 10
    // adds 0.1 as Force, 5 as Impulse and 10 as VelocityChange.
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: deltaV_ += force; break;
    }
}

Vector3 Rigidbody::position() const { return object()->position(); }
Quaternion Rigidbody::rotation() const { return object()->rotation(); }
void Rigidbody::SetPosition(Vector3 world) { object()->SetPosition(world); }
void Rigidbody::SetRotation(Quaternion world) { object()->SetRotation(world); }

}  // namespace kestrune::plat
