#pragma once
// An upright capsule: a circle of `radius` in x-z over `height` (caps included), centred on
// `center`. It stays upright whatever the object's rotation. Both sizes may change at any time;
// the next step and ray cast use the new values.
#include "platform/physics/Collider.h"

namespace kestrune::plat {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}

    float radius = 0.5f;
    float height = 2.0f;

protected:
    void ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const override;
};

}  // namespace kestrune::plat
