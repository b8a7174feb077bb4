/*
 * Runs the kick meter as a small state machine whose result is read from where the markers stop.
 * Activate enters the power stage, OnStep moves the marker of the current stage, and Press moves
 * on to the aim stage or releases the kick. Nothing moves in state 3, so GetKickPower and
 * GetKickAngle can still be read after the release.
 */
#include "match/KickControlScript.h"

#include <algorithm>

#include "input/MobileControllerManager.h"
#include "match/MatchManager.h"

namespace kestrune {

namespace {

bool OnsideKick() { return MatchManager::instance && MatchManager::instance->onsideKick; }

}  // namespace

void KickControlScript::Init() {
    powerMax = 270;
    powerMin = 60;
    aimMax = 55;
    aimMin = -55;
    aimBarY = 365;
    powerSpeed = 6.0f;
}

// The power marker is put back before the meter is shown, so the last kick's position never
// appears.
void KickControlScript::Activate() {
    SetKickState(1);
    if (kickMeter) kickMeter->SetActive(true);
    if (MobileControllerManager::instance) MobileControllerManager::instance->EnableTouches(true);
    dir = 1;
}

void KickControlScript::Deactivate() {
    kickState = 0;
    dir = 1;
    if (kickMeter) kickMeter->SetActive(false);
    if (MobileControllerManager::instance) MobileControllerManager::instance->EnableTouches(false);
}

void KickControlScript::SetKickState(int s) {
    kickState = s;
    dir = 1;
    if (s == 1) {
        // Starts 30 units above the bottom, at 90, so an immediate press already yields (90 - 60)
        // / 2.1, about 14.3.
        if (powerBar) powerBar->localPosition = {0.0f, static_cast<float>(powerMin + 30), 0.0f};
        if (aimBar && !OnsideKick()) aimBar->SetActive(false);
    } else if (s == 2) {
        const float y = powerBar ? powerBar->localPosition.y : static_cast<float>(powerMin);
        // Frozen at the press as a share of the bar: a marker at 165 gives 105 / 210 = 0.5. OnStep
        // uses it to speed up the aim.
        normalizedPower = (y - static_cast<float>(powerMin)) / static_cast<float>(powerMax - powerMin);
        if (aimBar) {
            aimBar->localPosition = {static_cast<float>(aimMin), static_cast<float>(aimBarY), 0.0f};
            aimBar->SetActive(true);
        }
    }
}

// A higher argument makes a slower sweep: 0 gives 11.2, 60 gives 5.2 and 100 gives 1.2 units.
void KickControlScript::SetAimSpeed(int s) { aimSpeed = static_cast<float>(100 - s) * 0.1f + 1.2f; }

void KickControlScript::SetNormalKickAngle() {
    if (aimBar) aimBar->localPosition = {0.0f, static_cast<float>(aimBarY), 0.0f};
}

void KickControlScript::SetOnsideKickAngle() {
    if (!aimBar) return;
    aimBar->localPosition = {35.0f, static_cast<float>(aimBarY), 0.0f};
    aimBar->SetActive(true);
}

// The divisor 2.1 fits a bar 210 units long, so it has to change along with powerMin or powerMax.
// A marker at 165 gives 50, and anything below 70.5 is raised to 5.
float KickControlScript::GetKickPower() const {
    const float y = powerBar ? powerBar->localPosition.y : static_cast<float>(powerMin);
    return std::max(5.0f, (y - static_cast<float>(powerMin)) / 2.1f);
}

float KickControlScript::GetKickAngle() const {
    if (!aimBar || aimMax == 0) return 0.0f;
    return aimBar->localPosition.x / static_cast<float>(aimMax);
}

bool KickControlScript::Press() {
    if (kickState == 1 && !OnsideKick()) {
        SetKickState(2);
        return false;
    }
    if (kickState != 1 && kickState != 2) return false;
    kickState = 3;
    dir = 1;
    return true;
}

void KickControlScript::OnStep() {
    if (!shown()) return;
    if (kickState == 1 && powerBar) {
        float y = powerBar->localPosition.y;
        if (dir == 1) {
            y += powerSpeed;
            powerBar->localPosition = {0.0f, y, 0.0f};
            if (y >= static_cast<float>(powerMax)) {
                dir = 2;
                powerBar->localPosition = {0.0f, static_cast<float>(powerMax), 0.0f};
            }
        } else {
            y -= powerSpeed;
            powerBar->localPosition = {0.0f, y, 0.0f};
            if (y <= static_cast<float>(powerMin)) {
                dir = 1;
                powerBar->localPosition = {0.0f, static_cast<float>(powerMin), 0.0f};
            }
        }
    } else if (kickState == 2 && aimBar) {
        // More power makes aiming harder: with an aimSpeed of 5.2 and half power the step is 5.2 +
        // 3.9 = 9.1, and at full power it is 2.5 times aimSpeed.
        const float step = aimSpeed + aimSpeed * normalizedPower * 1.5f;
        const float yBar = static_cast<float>(aimBarY);
        float x = aimBar->localPosition.x;
        if (dir == 1) {
            x += step;
            aimBar->localPosition = {x, yBar, 0.0f};
            if (x >= static_cast<float>(aimMax)) {
                dir = 2;
                aimBar->localPosition = {static_cast<float>(aimMax), yBar, 0.0f};
            }
        } else {
            x -= step;
            aimBar->localPosition = {x, yBar, 0.0f};
            if (x <= static_cast<float>(aimMin)) {
                dir = 1;
                aimBar->localPosition = {static_cast<float>(aimMin), yBar, 0.0f};
            }
        }
    }
}

}  // namespace kestrune
