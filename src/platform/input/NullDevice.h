#pragma once
// The device that stands for "none": never attached, never used, all readings at rest. The
// input system reports it as the active device until a controller has been used.
#include "platform/input/InputDevice.h"

namespace kestrune::plat {

class NullDevice : public InputDevice {
public:
    NullDevice();
    void ClearState() override {}

protected:
    bool Commit() override { return false; }
};

}  // namespace kestrune::plat
