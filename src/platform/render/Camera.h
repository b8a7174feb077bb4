#pragma once
// A perspective camera on an object: it looks along the object's forward direction with the
// object's up. Screen points are pixels from the lower-left corner of the screen, z the distance
// in front of the camera along its forward direction; the viewport is the part of the screen the
// camera draws to, in fractions of the screen.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"
#include "platform/render/Rect.h"

namespace kestrune::plat {

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";
    // What game code calls the main camera: of the live cameras of the current engine, in the
    // order they were made, the first whose object carries kMainTag, else the first of all;
    // null when no camera is live.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport

    // The viewport in pixels of the current screen.
    Rect pixelRect() const;
    float aspect() const;

    // x, y in screen pixels; z the depth in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through a screen pixel (z of the point is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen)); }
};

}  // namespace kestrune::plat
