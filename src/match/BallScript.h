#pragma once
// The football's record: its transform, body, collider and sound. The launches and the contact
// rules live with the ball's flight; the referee only reads where the ball is and puts it on
// the tee.
#include "data/AudioPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace kestrune {

class PlayerAI;

class BallScript : public plat::Component {
public:
    plat::Vector3 passTarget;
    float passDist = 0.0f;
    float passAngle = 0.0f;
    float passVelocity = 0.0f;
    float ballRotation = 0.0f;
    plat::Ref<plat::Object> ballChild;
    bool toss = false;
    plat::Ref<plat::Object> tossTarget;
    plat::Ref<plat::SphereCollider> ballCollider;
    static inline plat::Ref<BallScript> self;
    plat::Ref<plat::Object> trans;
    plat::Ref<plat::Rigidbody> rigidbd;
    plat::Ref<plat::AudioSource> aud;
    plat::Ref<AudioPool> audioPool;
    float normalColliderSize = 0.1f;

    void OnCreate() override;
    // The ball's transform: `trans` when wired, else its own object.
    plat::Object* Transform() const { return trans ? trans.get() : object(); }
    // Puts the ball at rest at `position` with `euler` angles: kinematic, no velocity or spin.
    void PlaceAtRest(plat::Vector3 position, plat::Vector3 euler);
};

}  // namespace kestrune
