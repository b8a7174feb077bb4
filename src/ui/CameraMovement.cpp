/*
 * Places and turns the match camera, with one of two callbacks in charge at a time. In Normal and
 * Coach, OnStep finds the target, derives newPos from it and closes part of the gap before
 * SmoothLookAt turns the view; in Pan, OnStep returns at once and OnFrame sets the pose from
 * elapsed game time. SetCameraType jumps straight to a view, and later steps ease on from there.
 * OnStart has to run first, since it fills the view offsets the other methods read.
 */
#include "ui/CameraMovement.h"

#include <algorithm>

#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchTypes.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Slider.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "ui/GUIManager.h"
#include "ui/HotRouteScript.h"
#include "ui/MatchPresentation.h"
#include "ui/MatchUIManager.h"
#include "platform/core/Guard.h"
#include "ui/Onlookers.h"

namespace kestrune {

using plat::Quaternion;
using plat::Vector3;

namespace {

// The following camera stays in front of the near end line: behind it the goal post stands
// right in front of the lens (the offence attacks +z, so the near end is the only one behind).
constexpr float kNearestZ = -field::kEndZone + 0.3f;

Vector3 InFrontOfTheNearPost(Vector3 p) { return {p.x, p.y, std::max(p.z, kNearestZ)}; }

}  // namespace

plat::Object* CameraMovement::Trans() const { return trans ? trans.get() : object(); }

void CameraMovement::OnStart() {
    hotRouteCamAdj = {0.0f, 4.0f, -4.0f};
    passView = {0.0f, 4.0f, -7.0f};
    runnerView = {0.0f, 3.0f, -3.0f};
    turnoverView = {0.0f, 8.0f, -10.0f};
    preSnapView = {0.0f, 4.0f, -6.5f};
    preFGView = {0.0f, 4.0f, -8.0f};
    prePuntView = {0.0f, 5.0f, -9.0f};
    const MatchManager* mm = MatchManager::instance.get();
    // The coach offsets are mirrored by side: x is -11 for a home user, and 11 for an away user or
    // when there is no match manager.
    const float side = mm && mm->userIsHomeTeam ? -1.0f : 1.0f;
    coachModeAdj = {11.0f * side, 4.0f, 0.0f};
    hotRouteCamAdjCoach = {7.0f * side, 3.0f, 0.0f};
    const plat::Settings& s = engine().settings;
    zoomHeight = GUIManager::StoredFloat(s, kHeightZoomKey, 0.0f, 1.0f, 0.5f);
    zoomDepth = GUIManager::StoredFloat(s, kDepthZoomKey, 0.0f, 1.0f, 0.5f);
    if (heightSlider) heightSlider->SetValueWithoutNotify(zoomHeight);
    if (depthSlider) depthSlider->SetValueWithoutNotify(zoomDepth);
}

void CameraMovement::init() { doShake = false; }

void CameraMovement::SetCameraType(CameraType c) {
    cameraType = c;
    if (MatchUIManager* ui = MatchUIManager::instance.get()) {
        if (ui->playerTxtTrans) ui->playerTxtTrans->localRotation = Quaternion::identity();
        if (ui->playerTxtP2Trans) ui->playerTxtP2Trans->localRotation = Quaternion::identity();
    }
    SetNewCamPos(0.0f);
}

// Leads from Pan to Coach as well, since only Coach goes back to Normal.
void CameraMovement::ToggleCameraType() {
    SetCameraType(cameraType == CameraType::Coach ? CameraType::Normal : CameraType::Coach);
}

Vector3 CameraMovement::SetCamTargetTrans() const {
    const PlayersManager* pm = PlayersManager::instance.get();
    if (pm && pm->ballHolder) {
        if (const PlayerAI* carrier = pm->ballHolderScript.get())
            if (carrier->trans) return carrier->trans->position();
        return pm->ballHolder->position();
    }
    const MatchManager* mm = MatchManager::instance.get();
    if (mm && mm->ballScript) return mm->ballScript->Transform()->position();
    // With neither a holder nor a ball the last target stands, so the view does not jump
    // elsewhere.
    return target;
}

// Jumps without smoothing and without the slider zoom; OnStep then eases towards the zoomed
// offset.
void CameraMovement::SetNewCamPos(float /*ballOnPos*/) {
    plat::Object* t = Trans();
    target = SetCamTargetTrans();
    if (cameraType == CameraType::Coach) {
        const Vector3 position = target + coachModeAdj;
        t->SetPosition(position);
        const Vector3 direction = target - position;
        if (direction != Vector3::zero()) t->SetRotation(Quaternion::LookRotation(direction));
        return;
    }
    t->SetPosition({target.x, target.y + 5.0f, target.z - 6.0f});
    const Vector3 direction = target - t->position();
    if (direction != Vector3::zero()) t->SetRotation(Quaternion::LookRotation(direction));
}

void CameraMovement::ChangeCameraHeight() {
    if (!heightSlider) return;
    zoomHeight = heightSlider->value();
    engine().settings.SetFloat(kHeightZoomKey, zoomHeight);
}

void CameraMovement::ChangeCameraDepth() {
    if (!depthSlider) return;
    zoomDepth = depthSlider->value();
    engine().settings.SetFloat(kDepthZoomKey, zoomDepth);
}

void CameraMovement::BeginIntroPan() {
    if (GUIManager* gui = GUIManager::self.get())
        if (gui->cameraTypeButton) gui->cameraTypeButton->SetActive(false);
    startTime = static_cast<float>(engine().time.time());
    panStartPos = {-12.0f, 1.5f, 55.0f};
    panEndPos = {-10.0f, 1.5f, -4.5f};
    startAng = {355.0f, 125.0f, 0.0f};
    endAng = {355.0f, 55.0f, 0.0f};
    // 0.05, not 0.5: the arc's centre sits near the near goal line, off to the side.
    centerPan = (panStartPos + panEndPos) * 0.05f + Vector3{25.0f, 0.0f, 0.0f};
    SetCameraType(CameraType::Normal);
    cameraType = CameraType::Pan;
}

void CameraMovement::BeginHalfTimePan() {
    MatchManager* mm = MatchManager::instance.get();
    // Moved before SetCameraType, which aims at the ball when nobody holds it.
    if (mm && mm->ballScript) mm->ballScript->Transform()->SetPosition(mm->kickoffLocation);
    if (GUIManager* gui = GUIManager::self.get())
        if (gui->cameraTypeButton) gui->cameraTypeButton->SetActive(false);
    startTime = static_cast<float>(engine().time.time());
    panStartPos = {6.0f, 1.5f, -4.5f};
    panEndPos = {6.0f, 1.5f, 54.0f};
    startAng = {355.0f, 350.0f, 0.0f};
    endAng = {355.0f, 210.0f, 0.0f};
    // Works out to (-9.4, 0.15, 2.475): the sum (12, 3, 49.5) times 0.05, then 10 off x.
    centerPan = (panStartPos + panEndPos) * 0.05f - Vector3{10.0f, 0.0f, 0.0f};
    SetCameraType(CameraType::Normal);
    cameraType = CameraType::Pan;
}

void CameraMovement::resetCamera() {
    if (cameraType != CameraType::Normal) return;
    MatchManager* mm = MatchManager::instance.get();
    KESTRUNE_GUARD(mm);
    Trans()->SetPosition(InFrontOfTheNearPost({mm->ballOnHash, 8.2f, mm->ballOn - 7.0f}));
}

float CameraMovement::GetYRotation() const {
    const plat::Object* t = Trans();
    const Vector3 e = cameraType == CameraType::Coach ? t->localRotation.eulerAngles()
                                                      : t->rotation().eulerAngles();
    return e.y;
}

float CameraMovement::GetXRotation() const {
    const plat::Object* t = Trans();
    const Vector3 e = cameraType == CameraType::Coach ? t->localRotation.eulerAngles()
                                                      : t->rotation().eulerAngles();
    return e.x;
}

// A new shake replaces one still running. The duration must be above zero, as NextShakeOffset
// divides by it.
void CameraMovement::shakeOnce(float magnitude, float duration, float smoothing) {
    shakeMagn = magnitude;
    shakeDur = duration;
    shakeSmooth = smoothing;
    shakeTime = duration;
    doShake = true;
}

// Height and depth scale by 0.4 + 1.5 * zoom, which is 0.4 at zoom 0, 1.15 at 0.5 and 1.9 at 1.
// With both zooms at 0.5, passView (0, 4, -7) becomes (0, 4.6, -8.05).
Vector3 CameraMovement::ApplyCameraZoom(Vector3 v) const {
    return v * 0.4f + Vector3{0.0f, v.y * 1.5f * zoomHeight, v.z * 1.5f * zoomDepth};
}

// Depth works on x here, because this view looks across the field: with both zooms at 0.5, an
// offset of 11 across and 4 up becomes 12.65 and 4.6.
Vector3 CameraMovement::ApplyCameraZoomCoach(Vector3 v) const {
    return v * 0.4f + Vector3{v.x * 1.5f * zoomDepth, v.y * 1.5f * zoomHeight, 0.0f};
}

// Share of the remaining gap closed in one step: a smooth of 1.1 over 0.02 s gives 0.022. The
// clamp keeps a long step from overshooting.
float CameraMovement::StepT() const { return plat::Mathf::Clamp01(smooth * engine().time.deltaTime()); }

bool CameraMovement::SelectingHotRouteReceiver() const {
    const MatchUIManager* ui = MatchUIManager::instance.get();
    return ui && ui->hotRouteScript && ui->hotRouteScript->selectingHTRec;
}

void CameraMovement::SmoothLookAt() {
    plat::Object* t = Trans();
    const Vector3 direction = target - t->position();
    if (direction == Vector3::zero()) return;
    const Quaternion goal = Quaternion::LookRotation(direction);
    // The blend of two level rotations that differ in both yaw and pitch is not level: it is
    // turned back upright about its own view, so the horizon never rolls.
    const Quaternion blend = Quaternion::Lerp(t->rotation(), goal, StepT());
    t->SetRotation(Quaternion::LookRotation(blend * Vector3::forward()));
}

bool CameraMovement::Watched() const {
    return FramesShown(engine()) || !NobodyPlays(engine());
}

Vector3 CameraMovement::NextShakeOffset() {
    const Vector3 r = engine().Presentation().insideUnitSphere();
    // Strength falls in a straight line with the time left: 0.25 s left of 0.5 s gives half of
    // shakeMagn. The time is taken off afterwards, so the first step gets full strength.
    const Vector3 offset = r * (shakeMagn * (shakeTime / shakeDur));
    shakeTime -= engine().time.deltaTime();
    if (shakeTime < 0.0f) doShake = false;
    return offset;
}

void CameraMovement::OnStep() {
    if (cameraType == CameraType::Pan) return;
    if (!Watched()) {
        // Nothing draws the view and no person aims through it: the pose is left as it is, but
        // a shake still takes its draws, so the presentation's random stream stays as watched.
        if (cameraType != CameraType::Coach && doShake) NextShakeOffset();
        return;
    }
    plat::Object* t = Trans();
    // Worked out afresh in each followed step, so the lead added to target.z below does not pile
    // up.
    target = SetCamTargetTrans();
    if (cameraType == CameraType::Coach) {
        newPos = target + ApplyCameraZoomCoach(coachModeAdj);
        if (SelectingHotRouteReceiver()) newPos += hotRouteCamAdjCoach;
    } else {
        // Put back each time because the runner branch raises it to 3.
        smooth = 1.1f;
        const MatchManager* mm = MatchManager::instance.get();
        const PlayManager* play = PlayManager::instance.get();
        const PlayersManager* pm = PlayersManager::instance.get();
        const bool carrier = pm && pm->ballHolder;
        // newPos is not renewed while shaking, so the pull at the end of the step goes towards the
        // spot chosen earlier, though the view still turns to the current target.
        if (doShake) {
            const Vector3 p = t->position();
            const Vector3 goal = p + NextShakeOffset();
            t->SetPosition(Vector3::SmoothDamp(p, goal, shakeSmoothV, shakeSmooth,
                                               engine().time.deltaTime()));
        } else if (mm && (mm->turnover || mm->ballState == BallState::Loose)) {
            // Chosen ahead of the playActive test, so a turnover or loose ball takes this view
            // even during a live play.
            newPos = target + ApplyCameraZoom(turnoverView);
        } else if (play && play->playActive) {
            if (carrier && !pm->convergeOnBall) {
                // Leads the holder by 3 units in both position and aim: at depth zoom 0.5 the
                // camera heads for 8.05 - 3 = 5.05 units behind the holder.
                target.z += 3.0f;
                newPos = target + ApplyCameraZoom(passView);
            } else if (carrier) {
                smooth = 3.0f;
                newPos = target + ApplyCameraZoom(runnerView);
            } else {
                newPos = target + ApplyCameraZoom(runnerView);
            }
        } else {
            const PlayType type = play ? play->playType : PlayType::Run;
            const Vector3 view = type == PlayType::FG     ? preFGView
                                 : type == PlayType::Punt ? prePuntView
                                                          : preSnapView;
            newPos = target + ApplyCameraZoom(view);
            // Added after the zoom, so the sliders do not scale it.
            if (SelectingHotRouteReceiver()) newPos += hotRouteCamAdj;
        }
    }
    // Limits the goal, whichever branch chose it, and not the camera's present position.
    if (cameraType == CameraType::Normal) newPos = InFrontOfTheNearPost(newPos);
    // Read here, after the branches, because a shake may already have moved the camera in this
    // step.
    const Vector3 p = t->position();
    t->SetPosition(p + (newPos - p) * StepT());
    SmoothLookAt();
}

void CameraMovement::PanPose(float f) {
    plat::Object* t = Trans();
    const float k = plat::Mathf::Clamp01(f);
    // The arc swings about centerPan, so both ends are taken relative to it before the Slerp and
    // the result is shifted back after.
    t->SetPosition(Vector3::Slerp(panStartPos - centerPan, panEndPos - centerPan, k) + centerPan);
    // Component-wise, without wrap-around: the yaw runs the long way if the ends say so.
    t->SetRotation(Quaternion::Euler(Vector3::Lerp(startAng, endAng, k)));
}

void CameraMovement::OnFrame() {
    if (cameraType != CameraType::Pan) return;
    // With 40 s for the journey, 10 s in gives 0.25, where the intro's yaw is 125 - 17.5 = 107.5.
    // Past the end the clamp in PanPose holds the last pose, and Pan lasts until the type is
    // changed.
    PanPose((static_cast<float>(engine().time.time()) - startTime) / panJourneyTime);
}

}  // namespace kestrune
