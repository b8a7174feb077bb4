#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

void CapsuleCollider::ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const {
    // The circle lies in x-z, so the wider of the two horizontal scales sets it.
    worldRadius = std::max(0.0f, radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    const float h = std::max(0.0f, height) * std::fabs(scale.y);
    halfSegment = std::max(0.0f, 0.5f * h - worldRadius);
}

}  // namespace kestrune::plat
