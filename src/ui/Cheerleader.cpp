/*
 * Plays one cheer as a short pulse on the animator and handles the turn and reset events. OnCreate
 * settles trans before OnStart reads it for homePos and the first facing. StartActionDelay waits,
 * sets the action and clears it again, while OnEvent maps event names to methods and returns false
 * for an unknown name.
 */
#include "ui/Cheerleader.h"

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"

namespace kestrune {

void Cheerleader::OnCreate() {
    if (!trans) trans = object();
}

void Cheerleader::OnStart() {
    faceDir = 1;
    if (plat::Object* t = trans.get()) {
        homePos = t->position();
        t->SetRotation(plat::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }
}

void Cheerleader::DoAction(int a) { StartRoutine(StartActionDelay(a)); }

plat::Routine Cheerleader::StartActionDelay(int a) {
    co_await plat::WaitGame(engine().Presentation().Range(0.0f, kMaxDelay));
    SetAction(a);
    co_await plat::WaitGame(kActionHold);
    // A later cheer's routine may still be holding its own value; this clear can end it early.
    SetAction(0);
}

void Cheerleader::SetAction(int a) {
    if (plat::Animator* animator = anim.get()) animator->SetInteger(kActionId, a);
}

// Switches between two fixed yaws instead of adding 180 degrees, so repeated turns cannot drift;
// faceDir has to match the rotation.
void Cheerleader::SetRotation() {
    plat::Object* t = trans.get();
    if (faceDir == 1) {
        faceDir = -1;
        if (t) t->SetRotation(plat::Quaternion::Euler(0.0f, -90.0f, 0.0f));
    } else {
        faceDir = 1;
        if (t) t->SetRotation(plat::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }
}

void Cheerleader::ResetPosition() {
    if (plat::Object* t = trans.get()) t->SetPosition(homePos);
}

bool Cheerleader::OnEvent(const std::string& name, int arg) {
    if (name == "SetRotation") {
        SetRotation();
    } else if (name == "ResetPosition") {
        ResetPosition();
    } else if (name == "DoAction") {
        DoAction(arg);
    } else {
        return false;
    }
    return true;
}

}  // namespace kestrune
