#pragma once
// A sphere of `radius` around `center`. The radius may change at any time; the next step and ray
// cast use the new value. Moving spheres are swept through the step, so a fast ball cannot pass
// through a thin capsule between two steps.
#include "platform/physics/Collider.h"

namespace kestrune::plat {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}

    float radius = 0.5f;

protected:
    void ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const override;
};

}  // namespace kestrune::plat
