#pragma once
// A sphere of `radius` around `center`. The radius may change at any time; the next step and ray
// cast use the new value. Moving spheres are swept through the step, so a fast ball cannot pass
// through a thin capsule between two steps.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace kestrune::plat {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}

    float radius = 0.5f;

    // World radius at a world scale (the widest axis sets it); inline, for the physics' loops.
    void SizeAt(Vector3 scale, float& worldRadius, float& halfSegment) const {
        const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        worldRadius = std::max(0.0f, radius) * s;
        halfSegment = 0.0f;
    }

protected:
    void ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const override;
};

}  // namespace kestrune::plat
