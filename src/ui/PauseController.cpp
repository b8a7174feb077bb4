/*
 * Stops game time and touch when a window opens and restores them through Release, which disabling
 * and destroying share. The holding_ flag makes each component count once, so a disable followed
 * by a destroy gives back a single hold.
 */
#include "ui/PauseController.h"

#include "input/MobileControllerManager.h"
#include "platform/core/Engine.h"

namespace kestrune {

int PauseController::OpenCount(plat::Engine& engine) { return engine.Use<PauseCount>().open; }

void PauseController::OnEnable() {
    if (holding_) return;
    holding_ = true;
    PauseCount& count = engine().Use<PauseCount>();
    MobileControllerManager* touch = MobileControllerManager::instance.get();
    // Only the step from 0 to 1 stores the touch state; a second window would record touch as
    // already off.
    if (count.open++ == 0) count.touchBefore = touch && touch->enableTouch;
    if (touch) touch->EnableTouches(false);
    engine().time.timeScale = 0.0f;
}

void PauseController::OnDisable() { Release(); }

void PauseController::OnDestroy() {
    Release();
    if (PauseCount* count = engine().GetSystem<PauseCount>(); !count || count->open == 0) engine().time.timeScale = 1.0f;
}

void PauseController::Release() {
    if (!holding_) return;
    holding_ = false;
    PauseCount& count = engine().Use<PauseCount>();
    if (count.open > 0 && --count.open > 0) return;
    engine().time.timeScale = 1.0f;
    if (MobileControllerManager* touch = MobileControllerManager::instance.get()) touch->EnableTouches(count.touchBefore);
}

}  // namespace kestrune
