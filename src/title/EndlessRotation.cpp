/*
 * Each frame lowers the object's yaw by rotationSpeed times the frame time and zeroes pitch and
 * roll.
 */
#include "title/EndlessRotation.h"

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"

namespace kestrune {

void EndlessRotation::OnFrame() {
    const float y = object()->localRotation.eulerAngles().y;
    object()->localRotation = plat::Quaternion::Euler(0.0f, y - rotationSpeed * engine().time.deltaTime(), 0.0f);
}

}  // namespace kestrune
