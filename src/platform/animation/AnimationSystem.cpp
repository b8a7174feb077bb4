#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace kestrune::plat {

void AnimationSystem::Step(float dt) {
    stepping_ = true;
    // Animators that become live during the step (an event activating an object) wait for the
    // next one; those that leave are nulled and swept afterwards.
    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (a && a->alive() && a->isActiveAndEnabled()) a->Evaluate(dt);
    }
    stepping_ = false;
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
}

void AnimationSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    if (stepping_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

size_t AnimationSystem::count() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                             [](const Animator* a) { return a != nullptr; }));
}

}  // namespace kestrune::plat
