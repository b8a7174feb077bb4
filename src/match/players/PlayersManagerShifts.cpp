// Between plays: the defending human's pre-snap shifts, the end of the quarterback's audible
// signal, the announcer's blitz call and the computer's snap (a routine of the match).
#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "match/players/HashIDs.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Turns a defending human's key, button or stick input into a table row, writes that row's shift
// number to the animators of the matching position group, and starts a timed routine that puts the
// number back to 0. Shifts are accepted only while allowShifts is true, which AllowShifts sets
// after a short wait. ResetShifts clears the same animator integer for a whole side at once. In a
// player-versus-player match the second human shifts the curCompScriptRef side; the first human's
// side is curUserScriptRef. The audible signal is ended by the same wait-then-zero pattern.
bool IsPvP() { return PersistentData::pd && PersistentData::pd->quickMatchType == QuickMatchType::PlayerVsPlayer; }

using Handle = plat::AnimatorParameterHandle;

// One row of the shift table.
struct ShiftRow {
    const char* group;
    int shift;
    float minSpd, maxSpd, duration;
    bool deepOnly;  // only backs more than 2.5 beyond the line
};

// Row order is tied to the inputs array in UpdatePlayersShift: input i picks row i, so both must
// be reordered together. Input 0, E or the right trigger, gives the LB group shift 4.
constexpr ShiftRow kRows[] = {
    {"LB", 4, 0.9f, 1.0f, 0.5f, false}, {"LB", 3, 0.9f, 1.0f, 0.5f, false},
    {"DL", 2, 0.9f, 1.0f, 0.5f, false}, {"DL", 1, 0.9f, 1.0f, 0.5f, false},
    {"DB", 5, 1.6f, 1.7f, 1.2f, false}, {"DB", 6, 0.9f, 1.0f, 1.0f, true},
};

}  // namespace

void PlayersManager::UpdatePlayersShift(bool userOnOffense, const HashIDs& hash) {
    const plat::Engine& e = engine();
    bool one;
    // Player one shifts while the user's side defends; player two does so only when that side
    // attacks in a player-versus-player match.
    if (!userOnOffense && allowShifts) one = true;
    else if (IsPvP() && allowShifts) one = false;
    else return;
    const int u = one ? userOne : userTwo;
    const bool deepHold = human::Action4IsPressed(u);
    const float stickY = human::LeftStickY(u);
    auto key = [&](plat::Key k) { return one && human::KeyDown(e, k); };
    const bool inputs[] = {
        key(plat::Key::E) || human::RightTriggerWasPressed(u),
        key(plat::Key::Q) || human::LeftTriggerWasPressed(u),
        key(plat::Key::C) || human::RightBumperWasPressed(u),
        key(plat::Key::Z) || human::LeftBumperWasPressed(u),
        key(plat::Key::R) || (deepHold && stickY > 0.25f),
        key(plat::Key::F) || (deepHold && stickY < -0.25f),
    };
    // The lowest index wins when inputs coincide: E with Q gives row 0 and Q is ignored.
    int row = -1;
    for (int i = 0; i < 6 && row < 0; ++i)
        if (inputs[i]) row = i;
    if (row < 0) return;
    const ShiftRow& r = kRows[row];
    const Handle shiftId = hash.shiftInt;
    const float ballOn = matchManager ? matchManager->ballOn : 0.0f;
    const auto& side = one ? curUserScriptRef : curCompScriptRef;
    for (int i = 0; i < kSlots; ++i) {
        PlayerAI* p = side[i].get();
        if (!p || !p->anim || p->position != r.group) continue;
        // A nonzero value means a shift is still running. Skipping that player keeps a held stick
        // from starting it again and piling up reset timers.
        if (p->anim->GetInteger(shiftId) != 0) continue;
        if (r.deepOnly) {
            const plat::Object* t = p->trans ? p->trans.get() : p->object();
            // With ballOn at 20, a back at z 22.5 stays put and one at 22.6 shifts.
            if (!(t->position().z - ballOn > 2.5f)) continue;
        }
        SetPlayerShift(p->anim.get(), r.shift, r.minSpd, r.maxSpd, r.duration);
    }
}

void PlayersManager::SetPlayerShift(plat::Animator* a, int shift, float minSpd, float maxSpd, float shiftDuration) {
    if (!a) return;
    const Handle shiftId = HashIDs::Or(HashIDs::self.get(), &HashIDs::shiftInt, "Shift");
    a->SetInteger(shiftId, shift);
    a->speed = engine().Gameplay().Range(minSpd, maxSpd);
    // The return to 0 is also what lets this player accept another shift in UpdatePlayersShift.
    StartRoutine(ResetShift(plat::Ref<plat::Animator>(a), shiftDuration));
}

plat::Routine PlayersManager::ResetShift(plat::Ref<plat::Animator> a, float delay) {
    co_await plat::WaitGame(delay);
    // The reference is tested after the wait, since the animator may have gone in the meantime.
    if (a) a->SetInteger(HashIDs::Or(HashIDs::self.get(), &HashIDs::shiftInt, "Shift"), 0);
}

void PlayersManager::ResetShifts(bool userOnOffense) {
    const Handle shiftId = HashIDs::Or(HashIDs::self.get(), &HashIDs::shiftInt, "Shift");
    if (userOnOffense && !IsPvP()) return;
    const auto& side = userOnOffense ? curCompScriptRef : curUserScriptRef;
    for (const plat::Ref<PlayerAI>& p : side)
        if (p && p->anim) p->anim->SetInteger(shiftId, 0);
}

void PlayersManager::SetAllowShifts() { StartRoutine(AllowShifts()); }

plat::Routine PlayersManager::AllowShifts() {
    co_await plat::WaitGame(0.1);
    allowShifts = true;
}

void PlayersManager::ResetAudible(plat::Animator* a) {
    if (a) StartRoutine(ResetAudibleRoutine(plat::Ref<plat::Animator>(a)));
}

plat::Routine PlayersManager::ResetAudibleRoutine(plat::Ref<plat::Animator> a) {
    co_await plat::WaitGame(0.1);
    if (a) a->SetInteger(HashIDs::Or(HashIDs::self.get(), &HashIDs::audibleInt, "Audible"), 0);
}

void PlayersManager::CheckForBlitzers() {
    KESTRUNE_GUARD(matchManager);
    const auto& side = matchManager->IsUserOnOffense() ? curCompScriptRef : curUserScriptRef;
    int rushers = 0;
    for (const plat::Ref<PlayerAI>& p : side)
        if (p && p->defType == 3) ++rushers;
    // Six defenders with defType 3 trigger the call; five do not.
    if (rushers > 5 && matchManager->announcerScript) matchManager->announcerScript->PlayBlitz();
}

// The computer's snap is one routine of the match, so a new play's set-up can cancel a wait
// still pending from the last one.
void PlayersManager::AISnapBall() {
    if (matchManager) matchManager->ArmComputerSnap();
}

}  // namespace kestrune
