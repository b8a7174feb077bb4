/*
 * Sets a device's identity; every kind except Null starts out attached.
 */
#include "platform/input/InputDevice.h"

#include <utility>

namespace kestrune::plat {

InputDevice::InputDevice(DeviceKind kind, std::string name)
    : kind_(kind), name_(std::move(name)), attached_(kind != DeviceKind::Null) {}

}  // namespace kestrune::plat
