#pragma once
// Waits that menus run while game time may stand still (a paused match has time scale 0).
#include "platform/core/Routine.h"

namespace kestrune {

class CoroutineUtil {
public:
    // Ends on the first frame on which `time` seconds of real time have passed since it started;
    // a time of 0 or less ends at once, before any frame passes. Awaited by the caller's routine.
    static plat::Routine WaitForRealSeconds(float time);
};

}  // namespace kestrune
