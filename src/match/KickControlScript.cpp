#include "match/KickControlScript.h"

#include "input/MobileControllerManager.h"

namespace kestrune {

void KickControlScript::SetNormalKickAngle() {
    if (aimBar) aimBar->localPosition = {0.0f, static_cast<float>(aimBarY), 0.0f};
}

void KickControlScript::SetOnsideKickAngle() {
    if (!aimBar) return;
    aimBar->localPosition = {35.0f, static_cast<float>(aimBarY), 0.0f};
    aimBar->SetActive(true);
}

void KickControlScript::Deactivate() {
    kickState = 0;
    dir = 1;
    if (kickMeter) kickMeter->SetActive(false);
    if (MobileControllerManager::instance) MobileControllerManager::instance->EnableTouches(false);
}

}  // namespace kestrune
