#pragma once
// Fades a whole widget subtree: its alpha multiplies the alpha of every graphic below it
// (nested groups multiply). A group can also make its subtree non-interactable, or let the
// pointer pass through it.
#include <atomic>

#include "platform/core/Component.h"

namespace kestrune::plat {

class FadeGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float a);

    // Product of the alphas of the live groups on `object` and above it.
    static float AlphaAt(const Object* object);
    // False when a live group on `object` or above it is not interactable.
    static bool InteractableAt(const Object* object);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Live groups in every engine: while there are none, the walks up the tree are skipped
    // (controls ask every frame).
    static std::atomic<int> live_;

    float alpha_ = 1.0f;
};

}  // namespace kestrune::plat
