/*
 * Registers the first pointer facade created as the shared instance.
 */
#include "input/InputController.h"

#include "platform/core/Singleton.h"

namespace kestrune {

void InputController::OnCreate() { plat::ClaimFirst(instance, this); }

}  // namespace kestrune
