#pragma once
// The body every benchmark player stands in: an upright capsule, a dragged rigid body, the
// players' animator and its three hands bound, as the game builds its players.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace kestrune::bench {

inline plat::Animator* AddPlayerBody(plat::Engine& engine, plat::Object* o,
                                     std::shared_ptr<const plat::AnimatorController> controller) {
    auto* capsule = o->AddComponent<plat::CapsuleCollider>();
    capsule->radius = 0.35f;
    capsule->height = 1.2f;
    capsule->center = {0.0f, 0.6f, 0.0f};
    auto* body = o->AddComponent<plat::Rigidbody>();
    body->mass = 100.0f;
    body->drag = 14.0f;
    body->constraints = plat::Rigidbody::FreezePositionY | plat::Rigidbody::FreezeRotation;
    auto* a = o->AddComponent<plat::Animator>(std::move(controller));
    for (const char* hand : {"RightHandFinger", "RightHand", "LeftHandFinger"})
        a->BindAttachment(hand, engine.CreateObject(hand, o));
    return a;
}

}  // namespace kestrune::bench
