#pragma once
// One finger on the screen in the current frame.
#include <cstdint>

#include "platform/math/Vector2.h"

namespace kestrune::plat {

// The numbers are fixed: the game maps them one to one onto its own phases.
enum class TouchPhase : uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels from the bottom-left corner of the screen, y up.
    Vector2 position;
    // Movement since the finger's previous frame.
    Vector2 deltaPosition;
};

}  // namespace kestrune::plat
