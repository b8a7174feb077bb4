/*
 * Moves its object around a closed loop of path points. OnStart begins the first leg, OnFrame
 * blends position and rotation by the share of the leg's time gone, and SetNextPoint copies the
 * ends of the next leg once that share reaches 1.
 */
#include "title/TitleScreenCameraScript.h"

#include "platform/core/Engine.h"

namespace kestrune {

void TitleScreenCameraScript::OnStart() {
    journeyTime = 5.0f;
    startIndex = -1;
    endIndex = 0;
    SetNextPoint();
}

void TitleScreenCameraScript::SetNextPoint() {
    const int n = static_cast<int>(pathPoints.size());
    if (n == 0) return;
    // Both indices wrap separately: with three points the legs run 0-1, 1-2, 2-0.
    startIndex = startIndex + 1 >= n ? 0 : startIndex + 1;
    endIndex = endIndex + 1 >= n ? 0 : endIndex + 1;
    startTime = engine().time.time();
    const plat::Object* from = pathPoints[static_cast<size_t>(startIndex)].get();
    const plat::Object* to = pathPoints[static_cast<size_t>(endIndex)].get();
    if (!from || !to) return;
    startPos = from->position();
    startAng = from->rotation();
    endPos = to->position();
    endAng = to->rotation();
}

void TitleScreenCameraScript::OnFrame() {
    if (pathPoints.empty()) return;
    const float t = static_cast<float>((engine().time.time() - startTime) / journeyTime);
    object()->SetPosition(plat::Vector3::Lerp(startPos, endPos, t));
    object()->SetRotation(plat::Quaternion::Lerp(startAng, endAng, t));
    if (t >= 1.0f) SetNextPoint();
}

}  // namespace kestrune
