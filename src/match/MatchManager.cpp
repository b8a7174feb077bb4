/*
 * Turns stored settings into the values of one match and holds its small operations: reading the
 * clock, mirroring the ball state, and passing calls on to the kick meter, camera and ball.
 * CopySetup sends the raw settings through GameLengthFor and UserDifficultyFor, and
 * RemainingSeconds later sets the resulting gameLength against clockTimer. Collaborators are
 * references that may be empty, so the forwarders test theirs before use.
 */
#include "match/MatchManager.h"

#include <algorithm>
#include <cmath>

#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/KickControlScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "match/players/HashIDs.h"
#include "match/MatchCamera.h"
#include "services/ScreenFader.h"

namespace kestrune {

void MatchManager::OnCreate() {
    // A later copy stops here, so the fade and CreateMatch run only for the registered match.
    if (!plat::ClaimFirst(instance, this)) return;
    if (ScreenFader* fader = ScreenFader::self.get()) fader->FadeIn();
    CreateMatch();
}

int MatchManager::GameLengthFor(int quarterLength) {
    // A stored setting out of range would end the match at once or make it endless.
    int q = std::clamp(quarterLength, 0, 3);
    // 0 gives 180 seconds, 1 gives 300 and 3 gives 900; a stored 7 is clamped to 3 and gives 900
    // too.
    return q == 0 ? 180 : 300 * q;
}

int MatchManager::UserDifficultyFor(int difficulty, QuickMatchType kind) {
    // Integer division: a setting of 7 becomes 7 / 3 + 1 = 3, and 0 becomes 1.
    if (kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) return difficulty / 3 + 1;
    return difficulty;
}

QuickMatchType MatchManager::MatchKind() {
    return PersistentData::pd ? PersistentData::pd->quickMatchType : QuickMatchType::PlayerVsAI;
}

void MatchManager::CopySetup(const MatchSetup& setup) {
    userTeamIndex = setup.userTeamIndex;
    compTeamIndex = setup.compTeamIndex;
    userIsHomeTeam = setup.userIsHome;
    difficulty = setup.difficulty;
    userDifficulty = UserDifficultyFor(setup.difficulty, setup.kind);
    gameLength = GameLengthFor(setup.quarterLength);
}

int MatchManager::RemainingSeconds() const {
    // Rounding the used time up drops the shown second as soon as part of it is gone: 300 with 0.2
    // used shows 299. The result goes below 0 if the clock runs on.
    return gameLength - static_cast<int>(std::ceil(clockTimer));
}

int MatchManager::MinutesLeft() const { return (RemainingSeconds() / 60) % 60; }

}  // namespace kestrune

// ---- small operations ----

namespace kestrune {

void MatchManager::SetBallState(int newBallState) {
    ballState = newBallState;
    if (!ballAnim) return;
    const HashIDs* ids = hash.get();
    ballAnim->SetInteger(HashIDs::Or(ids, &HashIDs::ballStateInt, "BallState"), newBallState);
}

void MatchManager::SetTimeOut(int player) {
    switch (player) {
        case 1: currentTimeOutState = TimeOutState::timeOutCalledP1; break;
        case 2: currentTimeOutState = TimeOutState::timeOutCalledP2; break;
        case 3: currentTimeOutState = TimeOutState::computerTimeOut; break;
        // Any other number, 0 included, clears the timeout.
        default: currentTimeOutState = TimeOutState::none; break;
    }
}

bool MatchManager::IsKick() const { return kickScript && kickScript->shown(); }

void MatchManager::SetNormalKickAngle() {
    if (kickScript) kickScript->SetNormalKickAngle();
}

void MatchManager::SetOnsideKickAngle() {
    if (kickScript) kickScript->SetOnsideKickAngle();
}

void MatchManager::ShakeCamera() {
    if (cameraScript) cameraScript->shakeOnce(0.75f, 0.2f, 0.05f);
}

int MatchManager::DifficultyOffset(plat::Random& random) const {
    // The dynamic difficulty can take `difficulty` to 0, where -D..D would be an empty range.
    if (difficulty <= 0) return 0;
    // A difficulty of 7 draws from -7 to 6.
    return random.Range(-difficulty, difficulty);
}

void MatchManager::HideOnScreenControlsForHumans() {
    const QuickMatchType kind = MatchKind();
    if (kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) return;
    MobileControllerManager* mcm =
        mobileControllerManager.get();
    if (mcm) mcm->ShowOnScreenControls(false);
}

void MatchManager::PlaceBallOnTee() {
    BallScript* ball = ballScript.get();
    // Only z follows the line; x is fixed and ignores ballOnHash.
    if (ball) ball->PlaceAtRest({-0.2f, 0.1485f, ballOn - 0.197f}, {70.0f, 0.0f, 0.0f});
}

}  // namespace kestrune
