#include "match/BallScript.h"

#include "platform/core/Singleton.h"
#include "platform/math/Quaternion.h"

namespace kestrune {

void BallScript::OnCreate() { plat::ClaimFirstKeepIdle(self, this); }

void BallScript::PlaceAtRest(plat::Vector3 position, plat::Vector3 euler) {
    plat::Object* t = Transform();
    t->SetPosition(position);
    t->SetRotation(plat::Quaternion::Euler(euler));
    if (plat::Rigidbody* body = rigidbd ? rigidbd.get() : object()->GetComponent<plat::Rigidbody>()) {
        body->isKinematic = true;
        body->velocity = {};
        body->angularVelocity = {};
        body->SetPosition(position);
        body->SetRotation(plat::Quaternion::Euler(euler));
    }
}

}  // namespace kestrune
