/*
 * Answers the virtual size query through the inline SizeAt, so both always agree.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

void SphereCollider::ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const {
    SizeAt(scale, worldRadius, halfSegment);
}

}  // namespace kestrune::plat
