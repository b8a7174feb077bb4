#include "match/players/SidelinePlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"

namespace kestrune {

void SidelinePlayer::OnStart() {
    if (sitting) {
        if (plat::Animator* animator = anim.get()) animator->SetBool(kSittingId, true);
        return;
    }
    plat::Random& random = engine().Presentation();
    plat::Object* self = object();
    const plat::Vector3 p = self->position();
    // Players left of the middle (negative x) face 60 to 120 degrees, the others -60 to -120:
    // both towards the field. Exactly 0 counts as the right side.
    const float r = random.Range(0.0f, kTurnRange);
    const float yaw = p.x < 0.0f ? r + 60.0f : -60.0f - r;
    self->SetRotation(plat::Quaternion::Euler(0.0f, yaw, 0.0f));
    const float dx = random.Range(0.0f, kMaxShiftX);
    const float dz = random.Range(0.0f, kMaxShiftZ);
    self->SetPosition({p.x + dx, 0.0f, p.z + dz});
    const float speed = random.Range(0.0f, kSpeedRange) + kMinSpeed;
    if (plat::Animator* animator = anim.get()) animator->speed = speed;
}

}  // namespace kestrune
