/*
 * Defines the player's methods, nearly all of which return at once and leave the player as it was;
 * resetSpeed alone writes state, by zeroing speedMod.
 */
#include "players/PlayerAI.h"

#include "platform/animation/Animator.h"

namespace kestrune {

plat::Animator* PlayerAI::getAnimator() const { return anim.get(); }

void PlayerAI::SetReferences() {}
void PlayerAI::MovementManagement() {}
void PlayerAI::SetRotation() {}
void PlayerAI::PlaySound(int) {}
void PlayerAI::SetOnGround() {}
void PlayerAI::SetOffGround() {}
void PlayerAI::AllowRotation() {}
void PlayerAI::ResetDive() {}
void PlayerAI::resetSpeed() { speedMod = 0.0f; }
void PlayerAI::SetTackleType(int) {}
// The co_return makes this a coroutine, so callers still get a Routine they can start, though its
// body has no step to wait on.
plat::Routine PlayerAI::ResetTackleType(float) { co_return; }
void PlayerAI::SetPlayInfo(int, int) {}
void PlayerAI::setPlayActive(bool) {}
plat::Routine PlayerAI::SetStanceDelay(int) { co_return; }
plat::Routine PlayerAI::SetQBStanceDelay() { co_return; }
plat::Routine PlayerAI::BeginDropback() { co_return; }
plat::Routine PlayerAI::DisableBackpedal() { co_return; }
void PlayerAI::SetupOffPlay(const std::vector<int16_t>&, int, int) {}
void PlayerAI::SetRecPath(const std::vector<int16_t>&) {}
void PlayerAI::SetTEPassBlock() {}
void PlayerAI::SetTERunRoute() {}
void PlayerAI::SetupDefPlay(const std::vector<int16_t>&, int, int) {}
void PlayerAI::OnCreate() {}
void PlayerAI::OnStep() {}
// Answers false for every event name and value, without looking at either.
bool PlayerAI::OnEvent(const std::string&, int) { return false; }

}  // namespace kestrune
