#pragma once
// The football: one physical body of the match scene (rigid body, sphere collider, sound
// source). It launches the snap, kicks, passes and pitches, steers a pass's nose and a pitch's
// flight each physics step, and decides what a touch by a player means in each ball state.
// Giving the ball to a player is PlayersManager::SetBallHolder.
//
// The sources: BallScript.cpp (registration, the body table, sounds, the step), BallLaunch.cpp
// (the ballistic solution and the four launches), BallContact.cpp (the contact rules and the
// catch roll).
#include <string>

#include "data/AudioPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Result.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace kestrune {

namespace plat {
class Engine;
class Files;
class AnimatorController;
}  // namespace plat

class PlayerAI;
class MatchManager;
class PlayersManager;
class PlayManager;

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
    void OnStart() override;
    void OnStep() override;
    void OnContactBegin(const plat::Collision& collision) override;
    // The ball's transform: `trans` when wired, else its own object.
    plat::Object* Transform() const { return trans ? trans.get() : object(); }
    plat::Rigidbody* Body() const;
    // Puts the ball at rest at `position` with `euler` angles, out of any hand: kinematic, no
    // velocity or spin.
    void PlaceAtRest(plat::Vector3 position, plat::Vector3 euler);

    // ---- sounds: 0 hits the ground, 1 kicked, 2 caught ----
    void PlayBallSound(int i);

    // ---- launches ----
    // Launch velocity at `angle` degrees that lands on (target.x, 1, target.z); stores its
    // speed in passVelocity. Never NaN: an aim the angle cannot reach gets the fastest
    // launch the guard allows, a target straight below gets none.
    plat::Vector3 BallisticVel(plat::Vector3 target, float angle);
    void snapBall();
    void kickBall(plat::Vector3 target);
    void throwBall(plat::Vector3 target, float passD, bool bulletPass);
    void tossBall(PlayerAI* trgt);
    // Launches the free ball along BallisticVel(target, angle), matched to the physics step so
    // that it comes down on the aim point.
    void LaunchAt(plat::Vector3 target, float angle);
    // Launch angle of a pass of `passD` units: lob, bullet, short-pass lowering, run play.
    static float PassAngle(float passD, bool bulletPass, bool runPlay);

    // ---- contacts ----
    bool determineCatch(PlayerAI* recScript, int pType, int side);
    // The contact rules for a touch by `t` (the contact handler calls it for a player's body).
    void TouchedBy(PlayerAI* t);

    // ---- the ball's body table (content/animation/ball.table) ----
    struct BodyTable {
        float mass = 0.5f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        float radius = 0.1f;  // the carried ball's collider radius
        float bounciness = 0.3f;
        float friction = 0.6f;
    };
    static plat::Result<BodyTable> LoadBody(const plat::Files& files);
    static plat::Result<BodyTable> ParseBody(const std::string& text);
    // A ball object at the origin with body, collider, sound source and its animator when a
    // controller is given; registers as `self` when it is the first.
    static BallScript* Build(plat::Engine& engine, const BodyTable& body,
                             std::shared_ptr<const plat::AnimatorController> controller);

    // Gravity used by the ballistic solution and the launch (the physics world's, else Earth's).
    float Gravity() const;
    // The physics step length the launch matches its velocity to.
    float StepLength() const;

private:
    MatchManager* Match() const;
    PlayersManager* Players() const;
    PlayManager* Play() const;
    void Detach();
};

}  // namespace kestrune
