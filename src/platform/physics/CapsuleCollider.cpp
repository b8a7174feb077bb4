/*
 * Answers the base class's virtual size query with the same inline formula PhysicsWorld uses
 * directly.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

void CapsuleCollider::ScaledSize(Vector3 scale, float& worldRadius, float& halfSegment) const {
    SizeAt(scale, worldRadius, halfSegment);
}

}  // namespace kestrune::plat
