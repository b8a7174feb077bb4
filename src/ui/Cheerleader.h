#pragma once
// One cheerleader on the sideline. Her cheers are started by the CheerleaderManager; the cheer
// animations' events turn her about (SetRotation) and put her back in place (ResetPosition).
// Scene data wires her transform, animator and hair renderer.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"

namespace kestrune {

class Cheerleader : public plat::Component {
public:
    // The animator integer a cheer sets; 0 is its resting value.
    static constexpr int kActionId = plat::Animator::StringToHash("Action");
    // Her delay before a cheer is drawn from 0 to this, so the group does not move as one.
    static constexpr float kMaxDelay = 0.2f;
    // How long "Action" stays set for the animator to pick the cheer up.
    static constexpr float kActionHold = 0.25f;

    // Her own object when scene data leaves it empty.
    plat::Ref<plat::Object> trans;
    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::MeshRenderer> hairRenderer;
    // 1 facing yaw 90 degrees, -1 facing yaw -90 degrees.
    int faceDir = 1;
    plat::Vector3 homePos;

    // Starts her delayed action with action `a`.
    void DoAction(int a);
    // One cheer on game time: a random delay, "Action" = a, 0.25 s, "Action" = 0.
    plat::Routine StartActionDelay(int a);
    void SetRotation();
    void ResetPosition();

    void OnCreate() override;
    void OnStart() override;
    // "SetRotation", "ResetPosition" and "DoAction" (argument: the action), for animation events.
    bool OnEvent(const std::string& name, int arg) override;

private:
    void SetAction(int a);
};

}  // namespace kestrune
