#pragma once
// The match camera as the rules and the players drive it: its views, its fly-overs and the shake
// of a big hit; the players aim by its angles. The match's presentation implements it.
namespace kestrune {

enum class CameraType { Normal = 0, Coach = 1, Pan = 2 };

class MatchCamera {
public:
    virtual void init() = 0;
    virtual void SetCameraType(CameraType c) = 0;
    // The argument has no effect (the design's signature).
    virtual void SetNewCamPos(float ballOnPos) = 0;
    virtual void BeginIntroPan() = 0;
    virtual void BeginHalfTimePan() = 0;
    virtual void resetCamera() = 0;
    virtual float GetXRotation() const = 0;
    virtual float GetYRotation() const = 0;
    virtual void shakeOnce(float magnitude, float duration, float smoothing) = 0;

protected:
    ~MatchCamera() = default;
};

}  // namespace kestrune
