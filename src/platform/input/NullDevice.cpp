/*
 * Builds the null device with its kind and the name "None".
 */
#include "platform/input/NullDevice.h"

namespace kestrune::plat {

NullDevice::NullDevice() : InputDevice(DeviceKind::Null, "None") {}

}  // namespace kestrune::plat
