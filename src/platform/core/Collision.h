#pragma once
#include "platform/math/Vector3.h"

namespace kestrune::plat {

class Object;
class Collider;

// What a component learns when its body starts touching another.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Object* other = nullptr;            // the other collider's object
    Vector3 point;                      // a contact point in world space
    Vector3 relativeVelocity;
};

}  // namespace kestrune::plat
