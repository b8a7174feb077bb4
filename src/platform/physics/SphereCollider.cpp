#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

void SphereCollider::ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const {
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    worldRadius = std::max(0.0f, radius) * s;
    halfSegment = 0.0f;
}

}  // namespace kestrune::plat
