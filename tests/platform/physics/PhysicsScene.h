/*
 * Gives physics tests an engine driven by a virtual clock, with builders that put a collider and a
 * rigidbody on a new object. A test makes a PhysicsScene, adds bodies at given positions, then
 * advances the engine by a number of physics steps. Contacts can be captured by adding a recorder
 * component that writes into a log the test owns and reads afterwards.
 */
#pragma once
// A headless engine stepping physics once per frame, and builders for the game's two shapes.
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace kestrune::test {

struct PhysicsScene {
    PhysicsScene() : world(t->Use<plat::PhysicsWorld>()) {
        t->SetClock(std::make_unique<plat::VirtualClock>(0.02));
    }

    void Steps(int n) {
        // The target is relative to the steps already taken, so calls add up: Steps(3) then
        // Steps(2) ends five steps on. The loop counts physics steps rather than frames.
        const uint64_t target = t->time.stepCount() + static_cast<uint64_t>(n);
        while (t->time.stepCount() < target) t->RunFrame();
    }

    // An upright player-sized capsule standing on y = 0, moving in x-z only.
    plat::Rigidbody* Player(const std::string& name, plat::Vector3 at, float radius = 0.2f,
                            float mass = 1.0f) {
        plat::Object* o = t->CreateObject(name);
        o->localPosition = at;
        auto* c = o->AddComponent<plat::CapsuleCollider>();
        c->radius = radius;
        c->height = 1.2f;
        // Half of the 1.2 height puts the capsule's lower end at the object's own position: 0.6 -
        // 0.6 = 0.
        c->center = {0.0f, 0.6f, 0.0f};
        auto* b = o->AddComponent<plat::Rigidbody>();
        b->mass = mass;
        b->constraints = plat::Rigidbody::FreezePositionY | plat::Rigidbody::FreezeRotation;
        return b;
    }

    plat::Rigidbody* Ball(const std::string& name, plat::Vector3 at, float radius = 0.1f) {
        plat::Object* o = t->CreateObject(name);
        o->localPosition = at;
        auto* c = o->AddComponent<plat::SphereCollider>();
        c->radius = radius;
        auto* b = o->AddComponent<plat::Rigidbody>();
        b->mass = 0.4f;
        return b;
    }

    // Must stay declared before world: members are initialised in declaration order, and world is
    // bound through t.
    TestEngine t;
    plat::PhysicsWorld& world;
};

template <class T>
T* ColliderOf(plat::Rigidbody* b) {
    return b->object()->GetComponent<T>();
}

// Records every contact begin a component sees: (own object, other object).
struct ContactLog {
    std::vector<std::pair<std::string, std::string>> entries;
};

struct ContactRecorder : plat::Component {
    // Not owned. The log has to outlive the component, as each contact writes through this
    // pointer.
    ContactLog* log;
    std::string tag;
    explicit ContactRecorder(ContactLog* l, std::string t = "") : log(l), tag(std::move(t)) {}
    void OnContactBegin(const plat::Collision& c) override {
        // A contact without another object is still logged, under the name "?".
        log->entries.emplace_back(object()->name + tag, c.other ? c.other->name : "?");
    }
};

}  // namespace kestrune::test
