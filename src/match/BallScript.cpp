/*
 * Builds the ball from a table of body values, sets it at rest, plays its sounds and steers it on
 * physics steps. Table text goes from LoadBody through ParseBody, and Build turns the result into
 * one object with its references wired. OnStep works from shared fields: passTarget, passDist and
 * passAngle have to be set before the match enters PassInAir, and toss together with tossTarget
 * turns on the pitch steering. The static self names one ball, and OnStart destroys the object of
 * a second.
 */
#include "match/BallScript.h"

#include <cmath>
#include <sstream>

#include "data/AssetManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Singleton.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

void BallScript::OnCreate() { plat::ClaimFirstKeepIdle(self, this); }

void BallScript::OnStart() {
    if (self && self.get() != this) {
        engine().Destroy(object());
        return;
    }
    self = this;
    toss = false;
    normalColliderSize = 0.1f;
    if (AssetManager* registry = AssetManager::instance.get()) audioPool = registry->audioPool;
}

// Falls back to a component lookup when rigidbd is not wired; the result can be null, so callers
// test it.
plat::Rigidbody* BallScript::Body() const {
    return rigidbd ? rigidbd.get() : object()->GetComponent<plat::Rigidbody>();
}

MatchManager* BallScript::Match() const { return MatchManager::instance.get(); }

PlayersManager* BallScript::Players() const {
    // The managers wired on the match win over the global instances, which serve only when the
    // match or its reference is missing. Play() follows the same order.
    if (MatchManager* mm = Match(); mm && mm->playersManager) return mm->playersManager.get();
    return PlayersManager::instance.get();
}

PlayManager* BallScript::Play() const {
    if (MatchManager* mm = Match(); mm && mm->playManager) return mm->playManager.get();
    return PlayManager::instance.get();
}

float BallScript::Gravity() const {
    // The magnitude drops the direction, so callers get a positive number even though the vector
    // points down.
    if (auto* world = engine().GetSystem<plat::PhysicsWorld>()) return world->gravity.magnitude();
    return 9.81f;
}

float BallScript::StepLength() const { return engine().time.fixedDeltaTime; }

void BallScript::PlaceAtRest(plat::Vector3 position, plat::Vector3 euler) {
    plat::Object* t = Transform();
    // A ball still in last play's carrier's hand would follow his hand, not lie on the spot.
    t->SetParent(nullptr, false);
    t->SetPosition(position);
    t->SetRotation(plat::Quaternion::Euler(euler));
    if (plat::Rigidbody* body = Body()) {
        body->isKinematic = true;
        body->velocity = {};
        body->angularVelocity = {};
        // The pose is written to the body as well as to the object so that the two agree, after
        // the old speed and spin have been cleared.
        body->SetPosition(position);
        body->SetRotation(plat::Quaternion::Euler(euler));
    }
}

void BallScript::PlayBallSound(int i) {
    MatchManager* mm = Match();
    KESTRUNE_GUARD(mm);
    if (!mm->soundOn || !aud) return;
    const AudioPool::ClipList* list = nullptr;
    if (AudioPool* pool = audioPool.get()) {
        if (i == 0) list = &pool->ballHitsGround;
        if (i == 1) list = &pool->ballKicked;
        if (i == 2) list = &pool->ballCaught;
    }
    // The list stays null for an i outside 0 to 2 or without an audio pool, and then the source
    // plays whatever clip it already holds. A known but empty list plays nothing.
    if (list) {
        if (list->empty()) return;
        // The last clip of a list is drawn only when it is the only one.
        const int n = static_cast<int>(list->size());
        const int k = std::min(players::RangeOrLower(engine().Presentation(), 0, n - 1), n - 1);
        aud->clip = (*list)[static_cast<size_t>(k)];
    }
    aud->Play();
}

void BallScript::OnStep() {
    MatchManager* mm = Match();
    KESTRUNE_GUARD(mm);
    plat::Object* t = Transform();
    if (mm->ballState == BallState::PassInAir) {
        // The nose points above the target at the release and sinks onto it as the ball arrives.
        const plat::Vector3 pos = t->position();
        const float dist = plat::Vector3::Distance(pos, passTarget);
        const float a = passAngle * plat::Mathf::Deg2Rad;
        // The aim height shrinks in step with the remaining distance. With passDist 20 and
        // passAngle 45 it is 10 at 20 units out, 5 at 10 units and 0 on the target. The test on
        // passDist avoids a division by zero.
        const float height = passDist > 0.0f ? dist / passDist * std::tan(a) * (passDist * 0.5f) : 0.0f;
        const plat::Vector3 look = plat::Vector3(passTarget.x, height, passTarget.z) - pos;
        // With the ball practically on the aim point the vector has no usable direction, so the
        // last rotation is kept.
        if (look.sqrMagnitude() > 1e-10f) t->SetRotation(plat::Quaternion::LookRotation(look));
        return;
    }
    if (toss && tossTarget) {
        plat::Vector3 pos = t->position();
        const plat::Vector3 target = tossTarget->position();
        const float dist = plat::Vector3::Distance(pos, target);
        // The lead grows with distance: from 10 units away the aim is 4 units ahead of the
        // receiver, and it fades to nothing as the ball closes in.
        const plat::Vector3 lead = target + tossTarget->forward() * (dist * 0.4f);
        const plat::Vector3 direction = lead - pos;
        // Lifts a low ball by 0.15 a step up to 1.2, and puts a higher one at 1.2 at once. The
        // direction above was taken before this change in height.
        pos.y = std::min(1.2f, pos.y + 0.15f);
        t->SetPosition(pos);
        // Rewriting the velocity every step holds the speed at 10 and bends the flight after a
        // moving receiver.
        if (plat::Rigidbody* body = Body()) body->velocity = players::SafeNormalize(direction) * 10.0f;
    }
}

// ---- the body table ---------------------------------------------------------------------------

plat::Result<BallScript::BodyTable> BallScript::ParseBody(const std::string& text) {
    BodyTable b;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string key;
        if (!(fields >> key)) continue;
        float value = 0.0f;
        // This runs before the key is looked up, so even a key that is ignored here must carry a
        // finite number. Text after the number is not read.
        if (!(fields >> value) || !std::isfinite(value))
            return plat::Fail("ball table line " + std::to_string(number) + ": \"" + key +
                              "\" needs a number");
        float* field = key == "mass"          ? &b.mass
                       : key == "drag"        ? &b.drag
                       : key == "angularDrag" ? &b.angularDrag
                       : key == "radius"      ? &b.radius
                       : key == "bounciness"  ? &b.bounciness
                       : key == "friction"    ? &b.friction
                                              : nullptr;
        if (!field) continue;  // keys for other readers (the snap's reach, the hands)
        *field = value;
    }
    // Checked once after the last line, because the keys may come in any order.
    if (!(b.mass > 0.0f) || b.drag < 0.0f || b.angularDrag < 0.0f || !(b.radius > 0.0f))
        return plat::Fail("ball table: mass and radius must be above 0, drags not below 0");
    return b;
}

plat::Result<BallScript::BodyTable> BallScript::LoadBody(const plat::Files& files) {
    const std::string path = plat::ControllerLoader::ContentPath(files, "ball.table");
    plat::Result<std::string> text = files.Read(path);
    if (!text.ok()) return plat::Fail("ball table: " + text.error());
    return ParseBody(text.value());
}

BallScript* BallScript::Build(plat::Engine& engine, const BodyTable& body,
                              std::shared_ptr<const plat::AnimatorController> controller) {
    engine.BeginBatch();
    plat::Object* root = engine.CreateObject("Ball");
    auto* rb = root->AddComponent<plat::Rigidbody>();
    rb->mass = body.mass;
    rb->drag = body.drag;
    rb->angularDrag = body.angularDrag;
    // Starts kinematic, so forces and gravity leave the new ball where it is until something
    // clears the flag.
    rb->isKinematic = true;
    auto* sphere = root->AddComponent<plat::SphereCollider>();
    sphere->radius = body.radius;
    sphere->bounciness = body.bounciness;
    sphere->friction = body.friction;
    auto* source = root->AddComponent<plat::AudioSource>();
    if (controller) root->AddComponent<plat::Animator>(std::move(controller));
    auto* ball = root->AddComponent<BallScript>();
    ball->trans = root;
    ball->rigidbd = rb;
    ball->ballCollider = sphere;
    ball->aud = source;
    sphere->owner = ball;
    engine.EndBatch();
    return ball;
}

}  // namespace kestrune
