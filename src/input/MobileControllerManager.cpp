#include "input/MobileControllerManager.h"

#include "platform/core/Singleton.h"

namespace kestrune {

void MobileControllerManager::OnCreate() { plat::ClaimFirst(instance, this); }

void MobileControllerManager::ShowOnScreenControls(bool show) {
    onScreenControlsShown = show;
    enableTouch = show;
}

}  // namespace kestrune
