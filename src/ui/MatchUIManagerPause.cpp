// The pause component: counted per engine, so the last pausing window to close brings time and
// touch back, and touch comes back as it was before the first one opened (a computer match has
// none to give back).
#include "input/MobileControllerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/System.h"
#include "ui/MatchUIManager.h"

namespace kestrune {

namespace {

struct PauseCount : plat::System {
    int open = 0;
    bool touchBefore = false;
};

void Pause(plat::Engine& e) {
    PauseCount& count = e.Use<PauseCount>();
    if (count.open++ > 0) return;
    if (MobileControllerManager* mobile = MobileControllerManager::instance.get()) {
        count.touchBefore = mobile->enableTouch;
        mobile->enableTouch = false;
    }
    e.time.timeScale = 0.0f;
}

void Resume(plat::Engine& e, bool destroyed) {
    PauseCount& count = e.Use<PauseCount>();
    if (count.open <= 0 || --count.open > 0) return;
    e.time.timeScale = 1.0f;
    if (MobileControllerManager* mobile = MobileControllerManager::instance.get(); mobile && !destroyed)
        mobile->enableTouch = count.touchBefore;
}

}  // namespace

void PauseController::OnEnable() {
    if (counted_) return;
    counted_ = true;
    Pause(engine());
}

void PauseController::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    Resume(engine(), false);
}

void PauseController::OnDestroy() {
    if (!counted_) return;
    counted_ = false;
    Resume(engine(), true);
}

int PauseController::OpenCount(plat::Engine& engine) {
    const PauseCount* count = engine.GetSystem<PauseCount>();
    return count ? count->open : 0;
}

}  // namespace kestrune
