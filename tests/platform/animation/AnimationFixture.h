#pragma once
// Shared pieces of the animation tests: a headless engine stepping once per frame, a recorder of
// animation events, and the built-in controllers loaded from content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "support/TestEngine.h"

namespace kestrune::test {

// Receives the animation events of its object, in order, as "Name" or "Name(arg)".
struct EventRecorder : plat::Component {
    std::vector<std::string> events;
    std::vector<double> times;  // engine game time of each event
    bool handle = true;
    bool OnEvent(const std::string& name, int arg) override {
        events.push_back(arg == 0 ? name : name + "(" + std::to_string(arg) + ")");
        times.push_back(engine().time.time());
        return handle;
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

inline int Hash(const char* name) { return plat::Animator::StringToHash(name); }

inline std::shared_ptr<const plat::AnimatorController> BuiltIn(const plat::Files& files, const char* file) {
    auto r = plat::ControllerLoader::Load(files, plat::ControllerLoader::ContentPath(files, file));
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : nullptr;
}

// One physics step per frame, so a frame count is a step count.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() { t->SetClock(std::make_unique<plat::VirtualClock>(0.02)); }

    plat::Animator* MakeAnimator(std::shared_ptr<const plat::AnimatorController> c, const char* name = "body") {
        plat::Object* o = t->CreateObject(name);
        recorder = o->AddComponent<EventRecorder>();
        return o->AddComponent<plat::Animator>(std::move(c));
    }

    static int StateOf(const plat::Animator* a, int layer = 0) {
        return a->GetCurrentStateInfo(layer).fullPathHash;
    }

    TestEngine t;
    EventRecorder* recorder = nullptr;
};

}  // namespace kestrune::test
