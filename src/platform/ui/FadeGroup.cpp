/*
 * Combines the fade groups on an object and its ancestors, either as a product of alphas or as one
 * interactable verdict. Enabling and disabling groups moves a shared counter, and while it is zero
 * both queries return their neutral answer without walking the tree.
 */
#include "platform/ui/FadeGroup.h"

#include "platform/core/Object.h"
#include "platform/math/Mathf.h"

namespace kestrune::plat {

std::atomic<int> FadeGroup::live_{0};

void FadeGroup::OnEnable() { live_.fetch_add(1, std::memory_order_relaxed); }

void FadeGroup::OnDisable() { live_.fetch_sub(1, std::memory_order_relaxed); }

void FadeGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float FadeGroup::AlphaAt(const Object* object) {
    float a = 1.0f;
    if (live_.load(std::memory_order_relaxed) == 0) return a;
    // The walk starts at the object itself, so a group of 0.5 on it and one of 0.4 on its parent
    // give 0.2.
    for (const Object* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* g = dynamic_cast<const FadeGroup*>(c.get()); g && g->isActiveAndEnabled())
                a *= g->alpha();
    return a;
}

bool FadeGroup::InteractableAt(const Object* object) {
    if (live_.load(std::memory_order_relaxed) == 0) return true;
    for (const Object* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* g = dynamic_cast<const FadeGroup*>(c.get());
                g && g->isActiveAndEnabled() && !g->interactable)
                return false;
    return true;
}

}  // namespace kestrune::plat
