#pragma once
// What a widget learns with a UI event: the pointer's position in screen pixels (from the
// lower-left corner), its movement, and the direction of a navigation move.
#include "platform/math/Vector2.h"

namespace kestrune::plat {

class Object;

enum class MoveDirection { Left, Up, Right, Down, None };

struct UiEventData {
    Object* target = nullptr;  // the object the event is delivered to
    Vector2 position;          // pointer position
    Vector2 delta;             // pointer movement (drags) or wheel movement (scrolls)
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace kestrune::plat
