#pragma once
// An upright capsule: a circle of `radius` in x-z over `height` (caps included), centred on
// `center`. It stays upright whatever the object's rotation. Both sizes may change at any time;
// the next step and ray cast use the new values.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace kestrune::plat {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}

    float radius = 0.5f;
    float height = 2.0f;

    // World radius and half segment at a world scale: the circle lies in x-z, so the wider of
    // the two horizontal scales sets it. Inline, for the physics' per-shape loops.
    void SizeAt(Vector3 scale, float& worldRadius, float& halfSegment) const {
        worldRadius = std::max(0.0f, radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
        const float h = std::max(0.0f, height) * std::fabs(scale.y);
        halfSegment = std::max(0.0f, 0.5f * h - worldRadius);
    }

protected:
    void ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const override;
};

}  // namespace kestrune::plat
