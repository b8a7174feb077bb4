// Forward passes: the pass circle's size while the passer holds the ball, the receiver
// buttons over their receivers, the start of a human throw, the release, the spot of a pass
// thrown at a receiver and the receiver who runs to the ball.
#include <algorithm>
#include <cmath>
#include <limits>

#include "input/PadMode.h"
#include "input/UserManager.h"
#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/LandingSpotScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"
#include "match/players/PossessionHooks.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Change in the circle's width per call. It must stay below twice the 0.05 tolerance in
// UsePassCircleToThrow: a gap of 0.06 then overshoots to 0.025 and rests, where a larger step
// could swing back and forth for good.
constexpr float kCircleStep = 0.085f;

bool CircleShown(const plat::Object* circle) { return circle && circle->activeInHierarchy(); }

float FlatDistance(plat::Vector3 a, plat::Vector3 b) { return players::Flat(a - b).magnitude(); }

// The pass as it leaves the hand: its depth, its flight time (the horizontal speed of the
// launch over the horizontal way to the spot) and the race to the spot it sets.
PlayMeasures::Pass MeasureThrow(const BallScript& ball, plat::Vector3 spot, float ballOn,
                                const PlayersManager::Side& defence, const PlayerAI* receiver) {
    // Reads the ball's current velocity and position, so ExecuteThrow calls this after throwBall.
    PlayMeasures::Pass m;
    m.thrown = true;
    // Negative for a pass that comes down behind the line.
    m.airYards = (spot.z - ballOn) / field::kUnitsPerShownYard;
    const plat::Vector3 from = ball.Transform()->position();
    const plat::Vector3 v = ball.Body() ? players::Flat(ball.Body()->velocity) : plat::Vector3::zero();
    const float speed = v.magnitude();
    // A spot 20 units away at 10 units a second gives 2 seconds. A ball that hardly moves, or has
    // no body, gives 0 instead of a division by almost nothing.
    m.flightSeconds = speed > 1e-3f ? FlatDistance(from, spot) / speed : 0.0f;
    m.defenderGap = std::numeric_limits<float>::infinity();
    for (const plat::Ref<PlayerAI>& d : defence)
        if (d && d->trans) m.defenderGap = std::min(m.defenderGap, FlatDistance(d->trans->position(), spot));
    // With no defender to measure the gap is still infinite; it is stored as 0, which therefore
    // also stands for a defender right on the spot.
    if (!std::isfinite(m.defenderGap)) m.defenderGap = 0.0f;
    m.receiverGap = receiver && receiver->trans ? FlatDistance(receiver->trans->position(), spot) : 0.0f;
    return m;
}

void HideCircle(plat::Object* circle) {
    if (circle) circle->SetActive(false);
}

// Against the computer this is true only while the user defends. Player against player matches no
// case and gives false.
bool ComputerPasses(bool userOffence) {
    const QuickMatchType kind = MatchManager::MatchKind();
    return kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI ||
           (kind == QuickMatchType::PlayerVsAI && !userOffence);
}

// The announcer's call for a pass to `dest`, `yards` past the line.
void PassCall(MatchAnnouncer& a, plat::Random& random, plat::Vector3 dest, float yards, bool bullet) {
    const int k = random.Range(0, 6);
    if (k == 0) {
        a.PlayThrowingTheBall();
        return;
    }
    const float x = dest.x;
    // Draws 1 to 3 use the calls that also know the side of the field; higher draws use the
    // shorter chain below.
    if (k <= 3) {
        if (yards > 40.0f) {
            if (dest.z > field::kGoalLine) return a.PlayLongPassEndzone();
            // The plain call is drawn before the side is looked at, so about a third of these
            // passes are called without a direction.
            if (random.Range(0, 100) <= 32) return a.PlayLongPass();
            if (x < -6.0f) return a.PlayLongPassLeft();
            if (x > 6.0f) return a.PlayLongPassRight();
            // A pass between the middle and a side, such as x = 4, matches none of the three zones
            // and gets the plain call.
            if (x > -3.0f && x < 3.0f) return a.PlayLongPassMid();
            return a.PlayLongPass();
        }
        // The negative test has to come first, since a pass of -2 yards would also pass the test
        // for fewer than 6.
        if (yards < 0.0f) return a.PlayScreenPass();
        if (yards < 6.0f) return a.PlayShortPass();
        if (bullet) return a.PlayBulletPass();
        return a.PlayThrowingTheBall();
    }
    // Here the bullet outranks depth: a bullet at -2 yards is called a bullet, while the branch
    // above would call it a screen.
    if (bullet) return a.PlayBulletPass();
    if (yards > 25.0f) return a.PlayLongPass();
    if (yards < 0.0f) return a.PlayScreenPass();
    if (yards < 6.0f) return a.PlayShortPass();
    a.PlayThrowingTheBall();
}

// Moves the circle by a human's right stick, scaled by his aim sensitivity.
void SteerCircle(plat::Object& circle, int user, bool playerTwo) {
    const UserManager* users = UserManager::instance.get();
    const float x = users ? users->RightStickX(user) : 0.0f;
    const float y = users ? users->RightStickY(user) : 0.0f;
    const MatchWindows* gui = MatchWindows::self.get();
    const plat::Slider* slider = gui ? (playerTwo ? gui->sensitivitySliderP2 : gui->sensitivitySliderP1).get() : nullptr;
    // A slider at 0.5 gives 0.31 units per call at full stick. The 0.01 keeps the circle movable
    // with the slider at zero or absent. No frame time enters, so the speed depends on how often
    // this is called.
    const float s = (slider ? slider->value() : 0.0f) * 0.6f + 0.01f;
    circle.SetPosition(circle.position() + plat::Vector3(s * x, 0.0f, s * y));
}

}  // namespace

void PlayersManager::MovePassCirclePreSnap(bool userOnOffense, bool buttonPassing, bool buttonPassingP2) {
    // The side on offence steers: when the user defends, player two's stick and button setting
    // apply.
    const bool playerTwo = !userOnOffense;
    if (playerTwo ? buttonPassingP2 : buttonPassing) return;
    plat::Object* circle = (passCircleTrans ? passCircleTrans : passCircle).get();
    if (!circle) return;
    const int user = playerTwo ? userTwo : userOne;
    const UserManager* users = UserManager::instance.get();
    const float x = users ? users->RightStickX(user) : 0.0f;
    const float y = users ? users->RightStickY(user) : 0.0f;
    // The first push of the stick brings the circle up at its starting size; UsePassCircleToThrow
    // grows it from there once the passer holds the ball.
    if (!CircleShown(circle) && (x != 0.0f || y != 0.0f)) {
        circle->localScale = plat::Vector3(1.0f, 0.0125f, 1.0f);
        circle->SetActive(true);
    }
    // A circle that is still hidden gets here only with the stick at rest, so it is moved by
    // nothing.
    SteerCircle(*circle, user, playerTwo);
}

// Works in one of two modes: a visible circle is steered and resized, otherwise the receiver
// buttons are moved over their men. A waiting request is looked at last, so InitThrow sees this
// call's circle.
void PlayersManager::UsePassCircleToThrow() {
    const PlayManager* play = playManager.get();
    const MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(play && mm);
    if (play->playType != PlayType::Pass || !ballHolder || !ballHolderScript || ballThrown) return;
    const PlayerAI* carrier = ballHolderScript.get();
    plat::Object* circle = (passCircleTrans ? passCircleTrans : passCircle).get();
    if (CircleShown(circle) && carrier->trans) {
        if (mm->IsUserOnOffense()) {
            if (MatchPadState::playSelectedWithCont) SteerCircle(*circle, userOne, false);
        } else if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer && MatchPadState::usingController) {
            SteerCircle(*circle, userTwo, true);
        }
        // The circle widens with distance, a running or turned-away passer and a poor arm.
        const HashIDs* ids = mm->hash.get();
        // Difficulty 14 gives 0 and 4 gives 1.5, so a lower setting makes running and turning away
        // cost more.
        const float loose = (14.0f - static_cast<float>(mm->difficulty)) * 0.15f;
        float e = 0.5f;
        if (carrier->anim && ids && carrier->anim->GetCurrentStateInfo(0).fullPathHash == ids->locomotionState)
            e = loose + 0.5f;
        const plat::Vector3 from = carrier->trans->position();
        const plat::Vector3 to = circle->position();
        const float dot = plat::Vector3::Dot(carrier->trans->forward(), players::SafeNormalize(to - from));
        // The penalty grows with the turn: a target at right angles adds nothing, one straight
        // behind adds the full amount.
        if (dot < 0.0f) e += loose * std::fabs(dot);
        const float dist = plat::Vector3::Distance(from, to);
        // A standing passer with accuracy 79, facing a circle 20 units away, aims for (0.5 + 1.7)
        // * 1.2 = 2.64. Accuracy 99 leaves the sum unscaled.
        const float s = (e + dist * 0.085f) * (1.0f + (99.0f - static_cast<float>(carrier->throwingAccuracy)) / 100.0f);
        // The width moves one step per call towards its goal, and InitThrow scatters within the
        // width reached so far, not the goal. Height is left alone so the circle stays flat.
        if (std::fabs(s - circle->localScale.x) > 0.05f) {
            const float step = s > circle->localScale.x ? kCircleStep : -kCircleStep;
            circle->localScale.x += step;
            circle->localScale.z += step;
        }
    } else if (MatchHud* ui = matchUIManager.get()) {
        const MatchCamera* cam = mm->cameraScript.get();
        const float yaw = cam ? cam->GetYRotation() : 0.0f;
        const float pitch = cam ? cam->GetXRotation() : 0.0f;
        for (const plat::Ref<ReceiverButton>& b : ui->receiverButtons) {
            if (!b || !b->assignedRec || !b->assignedRec->trans) continue;
            plat::Object* bt = b->trans ? b->trans.get() : b->object();
            bt->SetRotation(plat::Quaternion::Euler(0.0f, yaw, 0.0f));
            bt->SetPosition(b->assignedRec->trans->position() + plat::Vector3(0.0f, 1.4f, 0.0f));
            bt->localRotation = plat::Quaternion::Euler(pitch, 0.0f, 0.0f);
        }
    }
    // convergeOnBall is set when anyone but slot 5 takes the ball, so a request cannot start a
    // pass after a handoff. throwStarted keeps a second request from restarting the throw.
    if (!throwStarted && !ballThrown && mouseDown && !convergeOnBall) InitThrow();
}

// Only files a request. The throw starts when UsePassCircleToThrow next finds the passer able to
// throw, and InitThrow checks the index for throws made by button.
void PlayersManager::ThrowBallTo(int i) {
    recButtonIndex = i;
    mouseDown = true;
}

// Picks the target, turns the passer and starts his animation; the ball stays in hand until
// ExecuteThrow. If neither circle nor button applies, recTarget and passDestination keep the
// values they already had.
void PlayersManager::InitThrow() {
    MatchManager* mm = matchManager.get();
    BallScript* ball = ballScript.get();
    KESTRUNE_GUARD(mm);
    if (!ball || !ballHolderScript || !ballHolderScript->trans) return;
    // No pass from beyond the line: the request waits until the passer is back behind it.
    if (ball->Transform()->position().z >= mm->ballOn) return;
    const bool userOffence = mm->IsUserOnOffense();
    const bool pvp = MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer;
    plat::Object* circle = (passCircleTrans ? passCircleTrans : passCircle).get();
    const bool circleShown = CircleShown(circle);
    MatchHud* ui = matchUIManager.get();

    const PlayerAI* buttonReceiver = nullptr;
    // A visible circle takes precedence over the buttons. Without one, a user-side throw needs a
    // button receiver whatever buttonPassing says, while player two's throw needs buttonPassingP2.
    const bool byButton = !circleShown && (userOffence || (pvp && mm->buttonPassingP2));
    if (byButton) {
        // A button with nobody on it throws nothing: the request is dropped.
        if (ui && recButtonIndex >= 0 && recButtonIndex < static_cast<int>(ui->receiverButtons.size()))
            if (const ReceiverButton* b = ui->receiverButtons[static_cast<size_t>(recButtonIndex)].get())
                buttonReceiver = b->assignedRec.get();
        // Tested before any throw state changes, so the passer can still make another request.
        if (!buttonReceiver || !buttonReceiver->trans) {
            mouseDown = false;
            return;
        }
    }

    if (ui)
        for (const plat::Ref<ReceiverButton>& b : ui->receiverButtons)
            if (b) (b->trans ? b->trans.get() : b->object())->SetActive(false);
    mouseDown = false;
    // Every throw starts as a bullet; the input code can only take that away, and only once
    // throwStarted is set.
    bulletPass = true;
    throwStarted = true;

    if (circleShown) {
        plat::Random& random = engine().Gameplay();
        circle->SetRotation(plat::Quaternion::Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f));
        // Half the scale is the radius: a width of 2.64 lands up to 1.32 units from the centre, in
        // the random direction just set. Since the distance is drawn evenly, throws bunch towards
        // the middle.
        const float r = random.Range(0.0f, circle->localScale.x) * 0.5f;
        passDestination = circle->position() + circle->forward() * r;
        // A null target tells ExecuteThrow to keep this spot; a leftover receiver would have it
        // replaced by GetPassLocation.
        recTarget = nullptr;
    } else if (byButton) {
        recTarget = buttonReceiver->trans.get();
        // Good enough to turn the passer by. ExecuteThrow works out the real spot at release, when
        // the receiver has moved on.
        passDestination = recTarget->position();
    }

    if (userOffence)
        possession::GiveControl(*this, false, -1);
    else if (pvp)
        possession::GiveControl(*this, true, -1);
    plat::Object* pt = ballHolderScript->trans.get();
    const plat::Vector3 look = players::Flat(passDestination - pt->position());
    // With the target right at his feet there is no direction to face, so he keeps his rotation.
    if (look.sqrMagnitude() > 1e-10f) pt->SetRotation(plat::Quaternion::LookRotation(look));
    // The steered player's animator; the passer's own when no human steers him.
    plat::Animator* a = userOffence ? anim.get() : (pvp ? animP2.get() : nullptr);
    if (!a) a = ballHolderAnim ? ballHolderAnim.get() : ballHolderScript->anim.get();
    const HashIDs* ids = mm->hash.get();
    if (a && ids) a->SetBool(ids->throwBallBool, true);
    // Hidden only after its position has been used above. From here InputDown no longer moves it
    // either.
    HideCircle(circle);
}

void PlayersManager::ExecuteThrow() {
    MatchManager* mm = matchManager.get();
    PlayManager* play = playManager.get();
    BallScript* ball = ballScript.get();
    // A release after the play, after the ball has gone or from a passer who lost it books
    // nothing and leaves the carrier as he is.
    KESTRUNE_GUARD(mm && play);
    if (!ball || !play->playActive || ballThrown || !ballHolder || !ballHolderScript) return;
    const bool userOffence = mm->IsUserOnOffense();
    PlayerAI* carrier = ballHolderScript.get();

    // Set before anything else so that a repeated call returns at the check above and cannot throw
    // or book the attempt twice.
    ballThrown = true;
    // SetBallHolder and the code it calls read this state to tell a completion or an interception
    // from other ways of gaining the ball.
    mm->SetBallState(BallState::PassInAir);
    throwStarted = false;
    ResetPlayerCollisions();
    if (recTarget) {
        // Must come before GetPassLocation, which leads the receiver by a different amount for a
        // bullet. The computer has no button to let go, so chance decides for it.
        if (ComputerPasses(userOffence) && engine().Gameplay().Range(0, 2) == 1) bulletPass = false;
        passDestination = GetPassLocation(recTarget.get());
    }
    // Measured from the ball, not the passer, and only after the destination is final.
    const float passD = plat::Vector3::Distance(ball->Transform()->position(), passDestination);
    if (mm->landingSpotScript) mm->landingSpotScript->ShowPassLocation(passDestination);
    carrier->target = passDestination;
    // The depth is scaled so that 24 units count as 50 yards: a spot 12 units past the line is
    // called as 25.
    if (mm->announcerScript)
        PassCall(*mm->announcerScript, engine().Gameplay(), passDestination,
                 (passDestination.z - mm->ballOn) / 24.0f * 50.0f, bulletPass);
    ball->throwBall(passDestination, passD, bulletPass);
    if (carrier->trans) {
        const plat::Vector3 look = players::Flat(passDestination - carrier->trans->position());
        if (look.sqrMagnitude() > 1e-10f) carrier->trans->SetRotation(plat::Quaternion::LookRotation(look));
    }

    const plat::Vector3 spot(passDestination.x, 0.0f, passDestination.z);
    Side& list = OffenceList();
    PlayerAI* passer = list[5].get();
    const HashIDs* ids = mm->hash.get();
    // The attempt is booked at release, so it counts however the pass ends. The completion is
    // added by BookReception on the catch.
    if (MatchStatsManager* stats = matchStatsManager.get())
        if (passer) TeamStats::Add((userOffence ? stats->userTeamStats : stats->compTeamStats).qbAtt, passer->indexOnTeam, 1);
    if (passer && passer->anim && ids) {
        passer->anim->SetBool(ids->hasBallBool, false);
        passer->anim->SetFloat(ids->speedFloat, 0.0f);
    }
    int index = -1;
    if (userOffence) {
        // Searches around passDestination, so it has to follow the final choice of spot.
        index = FindUserReceiver(list);
    } else {
        if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer) {
            compReceiver = FindUserReceiver(list);
        } else {
            if (MatchHud* ui = matchUIManager.get())
                if (ui->playerTxtP2) ui->playerTxtP2->text.clear();
            if (passer && passer->circle) passer->circle->SetActive(false);
        }
        // Player two's receiver was just found above; for a computer passer compReceiver keeps the
        // choice made before this call.
        index = compReceiver;
    }
    // With every receiver blocking nobody runs to the ball; it comes down at the spot.
    PlayerAI* receiver = index >= 0 && index < kSlots ? list[static_cast<size_t>(index)].get() : nullptr;
    passTarget = receiver ? receiver->object() : nullptr;
    // Follows throwBall because the flight time is taken from the ball's velocity.
    mm->measures.pass = MeasureThrow(*ball, spot, mm->ballOn, DefenceList(), receiver);
    if (receiver) possession::SendToCatchSpot(*receiver, spot);
    // The passer becomes a blocker, with the same two settings EnableAllBlockers gives.
    if (passer) {
        passer->reachedGoal = true;
        passer->blockType = 1;
        passer->lookForBlockers = true;
        passer->disableRotation = false;
        if (passer->anim && ids) passer->anim->SetBool(ids->throwBallBool, false);
    }
    // Cleared last: GetPassLocation needs the holder for his position and accuracy, and without
    // him it would neither lead the receiver downfield nor spread the throw.
    ballHolder = nullptr;
    ballHolderScript = nullptr;
}

// Leads the receiver along the way he faces, holds that aim inside the field limits, then adds a
// random miss. A null receiver returns the destination already set.
plat::Vector3 PlayersManager::GetPassLocation(plat::Object* receiver) {
    const MatchManager* mm = matchManager.get();
    if (!receiver) return passDestination;
    const PlayerAI* p = ballHolderScript.get();
    const plat::Object* pt = p && p->trans ? p->trans.get() : nullptr;
    const float ballOn = mm ? mm->ballOn : 0.0f;
    const plat::Vector3 rp = receiver->position();
    const float dist = pt ? plat::Vector3::Distance(pt->position(), rp) : 0.0f;
    // At 20 units a bullet leads by 6 and a softer pass by 7.2. A receiver still behind the line
    // gets a flat 1 unit.
    const float lead = rp.z < ballOn ? 1.0f : dist * (bulletPass ? 0.3f : 0.36f);
    plat::Vector3 spot = rp + receiver->forward() * lead;
    // These limits hold the aim; the spread is added afterwards and can carry the final spot a
    // little beyond them.
    if (spot.z > 52.5f) spot = plat::Vector3(spot.x, 0.0f, 52.5f);
    if (spot.x < -13.0f)
        spot = plat::Vector3(-13.0f, 0.0f, spot.z);
    else if (spot.x > 13.0f)
        spot = plat::Vector3(13.0f, 0.0f, spot.z);
    // Stays zero for a spot at or behind the line, so short passes there go exactly where they are
    // aimed.
    float spread = 0.0f;
    if (spot.z > ballOn && pt) {
        const float u = mm ? static_cast<float>(mm->userDifficulty) : 7.0f;
        const MatchManager* m = mm;
        const HashIDs* ids = m ? m->hash.get() : nullptr;
        float e = 0.0f;
        if (p->anim && ids && p->anim->GetCurrentStateInfo(0).fullPathHash == ids->locomotionState) e = u * 0.2f + 0.1f;
        // Unlike the circle's sizing, this adds the full amount as soon as the receiver is behind
        // the passer, however slightly.
        if (plat::Vector3::Dot(pt->forward(), rp - pt->position()) < 0.0f) e += u * 0.15f;
        // Standing, facing the receiver, accuracy 99, a spot 20 units off and u = 3 give 1.5 * 1 *
        // 1 * 0.5 = 0.75 units at most. A higher u widens it.
        spread = (e + plat::Vector3::Distance(pt->position(), spot) * 0.075f) *
                 (1.0f + (99.0f - static_cast<float>(p->throwingAccuracy)) / 100.0f) * (u / 15.0f + 0.8f) * 0.5f;
    }
    const plat::Vector2 c = engine().Gameplay().insideUnitCircle();
    return plat::Vector3(spot.x + c.x * spread, 0.0f, spot.z + c.y * spread);
}

// Returns the slot from 6 to 10 closest to passDestination, or -1 if none qualifies, which callers
// must check before indexing. On equal distances the lower slot wins.
int PlayersManager::FindUserReceiver(const Side& players) const {
    int best = -1;
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 6; i <= 10; ++i) {
        const PlayerAI* p = players[static_cast<size_t>(i)].get();
        // A nonzero blockType marks a man who is blocking, and he is passed over even if he is
        // closest.
        if (!p || !p->trans || p->blockType != 0) continue;
        const float d = plat::Vector3::Distance(p->trans->position(), passDestination);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

}  // namespace kestrune
