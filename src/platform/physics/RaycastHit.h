#pragma once
#include "platform/math/Vector3.h"

namespace kestrune::plat {

class Collider;

// The nearest hit of a ray cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;  // null when the ray hit the ground plane
};

}  // namespace kestrune::plat
