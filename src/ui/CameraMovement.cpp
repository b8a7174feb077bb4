#include "ui/CameraMovement.h"

#include "match/MatchManager.h"
#include "platform/core/Object.h"

namespace kestrune {

void CameraMovement::SetCameraType(CameraType c) {
    cameraType = c;
    resetCamera();
}

void CameraMovement::resetCamera() {
    if (cameraType != CameraType::Normal) return;
    MatchManager* mm = MatchManager::instance.get();
    if (!mm) return;
    object()->SetPosition({mm->ballOnHash, 8.2f, mm->ballOn - 7.0f});
}

void CameraMovement::shakeOnce(float magnitude, float duration, float smoothing) {
    shake = {magnitude, duration, smoothing};
    ++shakes;
}

float CameraMovement::GetYRotation() const {
    const plat::Vector3 e = cameraType == CameraType::Coach ? object()->localRotation.eulerAngles()
                                                            : object()->rotation().eulerAngles();
    return e.y;
}

float CameraMovement::GetXRotation() const {
    const plat::Vector3 e = cameraType == CameraType::Coach ? object()->localRotation.eulerAngles()
                                                            : object()->rotation().eulerAngles();
    return e.x;
}

}  // namespace kestrune
