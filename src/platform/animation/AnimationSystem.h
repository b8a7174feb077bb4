#pragma once
// Evaluates every live Animator once per physics step, before the physics integration (order
// 100), in the order the animators became live, so root motion is in the bodies' velocities
// when they are integrated.
#include <cstddef>
#include <vector>

#include "platform/core/System.h"

namespace kestrune::plat {

class Animator;

class AnimationSystem : public System {
public:
    AnimationSystem() { animators_.reserve(64); }

    int Order() const override { return 100; }
    void Step(float dt) override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    size_t count() const;

private:
    std::vector<Animator*> animators_;  // null where one left during a step
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace kestrune::plat
