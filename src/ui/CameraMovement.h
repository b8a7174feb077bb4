#pragma once
// The match scene's one camera. Normal: follows the ball or its carrier from behind the offence,
// at a view offset chosen by the play's situation, zoomed by the two option sliders. Coach:
// looks across the field from the user's side. Pan: a fixed fly-over arc for the intro,
// halftime and the end of the game. Also a short shake on big hits and fumbles. The follow runs
// per physics step, the fly-over per frame on game time (so it stops while paused).
#include "match/MatchCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace kestrune::plat {
class Object;
class Slider;
}  // namespace kestrune::plat

namespace kestrune {

class CameraMovement : public plat::Component, public MatchCamera {
public:
    // The match's camera as this class (null when it is another kind).
    static CameraMovement* Of(const plat::Ref<MatchCamera>& c) { return dynamic_cast<CameraMovement*>(c.get()); }

    static constexpr const char* kHeightZoomKey = "HeightZoom";
    static constexpr const char* kDepthZoomKey = "DepthZoom";

    float smooth = 1.1f;
    plat::Vector3 target;
    plat::Vector3 newPos;
    float shakeMagn = 0.0f;
    float shakeDur = 0.0f;
    float shakeSmooth = 0.0f;
    float shakeTime = 0.0f;
    plat::Vector3 shakeSmoothV;
    bool doShake = false;
    CameraType cameraType = CameraType::Normal;
    plat::Ref<plat::Slider> heightSlider;
    plat::Ref<plat::Slider> depthSlider;
    plat::Ref<plat::Object> trans;  // the camera's own object when left empty
    plat::Vector3 hotRouteCamAdj, hotRouteCamAdjCoach, coachModeAdj, passView, runnerView,
        turnoverView, preSnapView, preFGView, prePuntView;
    plat::Vector3 panStartPos, panEndPos;
    plat::Vector3 startAng, endAng;
    plat::Vector3 centerPan;
    float panJourneyTime = 40.0f;
    float startTime = 0.0f;
    float zoomDepth = 0.5f;
    float zoomHeight = 0.5f;

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void init();
    void SetCameraType(CameraType c);
    void ToggleCameraType();
    // The argument has no effect (the design's signature).
    void SetNewCamPos(float ballOnPos);
    plat::Vector3 SetCamTargetTrans() const;
    void ChangeCameraHeight();
    void ChangeCameraDepth();
    void BeginIntroPan();
    void BeginHalfTimePan();
    // In the normal view: to (ballOnHash, 8.2, ballOn - 7).
    void resetCamera();
    float GetXRotation() const;
    float GetYRotation() const;
    void shakeOnce(float magnitude, float duration, float smoothing);
    plat::Vector3 ApplyCameraZoom(plat::Vector3 view) const;
    plat::Vector3 ApplyCameraZoomCoach(plat::Vector3 view) const;
    void SmoothLookAt();

private:
    plat::Object* Trans() const;
    // Something draws the view or a person can aim through it; else the step leaves the pose.
    bool Watched() const;
    // A shake's random offset for this step, its time counted down.
    plat::Vector3 NextShakeOffset();
    float StepT() const;
    // Whether the HUD's hot-route chooser is picking a receiver.
    bool SelectingHotRouteReceiver() const;
    void PanPose(float f);
};

}  // namespace kestrune
