#pragma once
// The match camera as the referee uses it: its view, its reset to the spot and a one-off
// shake. The views' motion and fly-overs belong to the camera's own screen work.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

enum class CameraType { Normal = 0, Coach = 1, Pan = 2 };

class CameraMovement : public plat::Component {
public:
    struct Shake {
        float magnitude = 0.0f;
        float duration = 0.0f;
        float smoothing = 0.0f;
    };

    CameraType cameraType = CameraType::Normal;
    Shake shake;  // the last shake asked for; cleared by init
    int shakes = 0;

    void init() { shake = {}; }
    void SetCameraType(CameraType c);
    // In the normal view: to (ballOnHash, 8.2, ballOn - 7).
    void resetCamera();
    void shakeOnce(float magnitude, float duration, float smoothing);
    float GetYRotation() const;
    float GetXRotation() const;
};

}  // namespace kestrune
