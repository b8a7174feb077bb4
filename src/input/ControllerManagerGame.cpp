#include "input/ControllerManagerGame.h"

#include "input/UserManager.h"
#include "platform/core/Singleton.h"

namespace kestrune {

void ControllerManagerGame::OnCreate() {
    if (!plat::ClaimFirst(self, this)) return;
    usingController = UserManager::instance && UserManager::instance->UserIsAttached(0);
    playSelectedWithCont = false;
}

void ControllerManagerTitle::OnCreate() { plat::ClaimFirst(self, this); }

}  // namespace kestrune
