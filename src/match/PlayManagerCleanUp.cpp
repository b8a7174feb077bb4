// The referee's ruling after a play: the play's leftovers cleared, stamina charged and given
// back, the down advanced, onside recoveries, touchbacks, safeties, first downs, touchdowns and
// tries ruled, the ball handed over when the rules say so and reset, the computer's next
// offence chosen and the play-call panels reopened while time remains.
#include "data/FormationPositions.h"
#include "data/PlayDataOff.h"
#include "input/PadMode.h"
#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/FatigueManager.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

constexpr int kQuarterback = 5;

// What one clean-up works with: the match's parts and the two play-call panels.
struct PlayCleanUp {
    PlayManager& pm;
    MatchManager& mm;
    PlayersManager* players;
    MatchHud* hud;
    FieldObjectsManager* field;
    BallScript* ball;
    MatchAnnouncer* announcer;
    QuickMatchType kind;
    bool pvp;
    PlayCallPanel* p1;
    PlayCallPanel* p2;
};

// The try is its own down with the goal to go, whatever the downs were before the score (a
// return touchdown comes after a fourth-down punt).
void SetUpTry(MatchManager& mm, FieldObjectsManager* field) {
    mm.runningPat = true;
    mm.ballOn = field::kTrySpot;
    mm.ballOnHash = 0.0f;
    mm.down = 1;
    mm.firstDown = field::kGoalLine;
    if (field && field->firstDownLine) field->firstDownLine->SetActive(false);
}

void ClearThePicks(PlayCleanUp& c) {
    MatchPadState::playSelectedWithCont = false;
    c.pm.playSelectedOff = false;
    c.pm.playSelectedDef = false;
    c.pm.savedFlip = false;
    c.mm.checkForEnd = true;
    if (c.ball) c.ball->toss = false;
}

// The hand-off target collides with both quarterbacks again.
void RestoreHandOffCollisions(PlayCleanUp& c) {
    KESTRUNE_GUARD(c.players);
    const plat::Ref<PlayerAI>& target = c.pm.handOffTarget;
    auto* world = c.pm.engine().GetSystem<plat::PhysicsWorld>();
    if (!world || !target || !target->capCollider) return;
    for (const auto& qb : {c.players->curUserScriptRef[kQuarterback], c.players->curCompScriptRef[kQuarterback]})
        if (qb && qb->capCollider && qb.get() != target.get())
            world->IgnoreCollision(target->capCollider.get(), qb->capCollider.get(), false);
}

// After a kickoff the tee goes and the lines come back; the pass and kick aids go.
void PutAwayTheTeeAndAids(PlayCleanUp& c) {
    FieldObjectsManager* field = c.field;
    if (c.pm.playType == PlayType::Kickoff && field) {
        if (field->tee) field->tee->SetActive(false);
        field->ballOnTee = false;
        if (field->firstDownLine) field->firstDownLine->SetActive(true);
        if (field->lineOfScrimmage) field->lineOfScrimmage->SetActive(true);
    }
    if (c.players && c.players->passCircle) c.players->passCircle->SetActive(false);
    if (c.hud) c.hud->SetRecieverButtons(false);
    if (c.mm.landingSpot) c.mm.landingSpot->SetActive(false);
}

// Stamina for the running, then the recovery of every roster place; the players go off.
void ChargeStaminaAndRetirePlayers(PlayCleanUp& c) {
    PlayersManager* players = c.players;
    if (players) {
        for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
            for (const auto& p : {players->curCompScriptRef[i], players->curUserScriptRef[i]})
                if (p && p->circle) p->circle->SetActive(false);
            FatigueManager::RunDistance(players->curCompScriptRef[i].get());
            FatigueManager::RunDistance(players->curUserScriptRef[i].get());
        }
    }
    FatigueManager::RecoverAllPlayers();
    if (players) {
        players->ResetPlayerCollisions();
        players->DeactivatePlayers();
        players->SetUserPlayer(-1);
        if (c.pvp) players->SetUserPlayerP2(-1);
    }
}

// The next down (a failed fourth down reaches 5), a kept onside kick's first down and the
// touchbacks. True for a safety: two points for the defence and a free kick from 12 by the
// side that conceded.
bool SpotTheNextDown(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    ++mm.down;
    if (mm.onsideKick && !mm.turnover && c.field) c.field->SetFirstDown();
    // A kickoff nobody took, dead beyond the receivers' goal line, is their touchback, not the
    // kicking side's ball.
    if (c.pm.playType == PlayType::Kickoff && !mm.onsideKick && !mm.turnover &&
        (mm.ballOn > field::kGoalLine || mm.ballOn == field::kTouchbackBeforeChange)) {
        mm.turnover = true;
        mm.ballOn = field::kTouchbackBeforeChange;
    }
    if (mm.ballOn > field::kGoalLine && mm.turnover) mm.ballOn = field::kTouchbackBeforeChange;
    bool safety = false;
    if (mm.ballOn < 0.0f && !mm.turnover) {
        safety = true;
        mm.down = 1;
        mm.AddScore(-2);
        c.pm.playEndType = PlayEndType::Safety;
        mm.runClock = false;
        mm.ChangePossession(ChangePosType::Kickoff);
        if (c.announcer) c.announcer->PlaySafety();
    }
    if (mm.ballOn >= mm.firstDown && c.field) c.field->SetFirstDown();
    return safety;
}

// The panels serve the side each human now plays.
void TurnThePanels(PlayCleanUp& c, bool userAttacks) {
    if (userAttacks) {
        if (c.p1) c.p1->SetToOffense();
        if (c.p2) c.p2->SetToDefense();
    } else {
        if (c.p1) c.p1->SetToDefense();
        if (c.p2) c.p2->SetToOffense();
    }
}

// The scorers attack the try; a made try is worth two and a kickoff follows.
void ScoreTheTouchdown(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    if (mm.turnover) {
        if (mm.IsUserOnOffense()) {
            if (c.p1) c.p1->SetToDefense();
            mm.SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
            if (c.p2) c.p2->SetToOffense();
        } else {
            if (c.p1) c.p1->SetToOffense();
            mm.SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
            if (c.p2) c.p2->SetToDefense();
        }
    }
    if (mm.runningPat) {
        mm.AddScore(2);
        if (c.announcer) c.announcer->PlayMadeTwoPointCon();
        mm.ChangePossession(ChangePosType::Kickoff);
    } else {
        mm.AddScore(6);
        SetUpTry(mm, c.field);
    }
}

void SettlePossession(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    const PlayType playType = c.pm.playType;
    const bool kickPlay = playType == PlayType::FG || playType == PlayType::Punt;
    if (mm.down == 5 || kickPlay) {
        if (c.pm.playEndType == PlayEndType::MadeFG || mm.runningPat) {
            mm.ChangePossession(ChangePosType::Kickoff);
        } else {
            if (mm.down == 5 && (playType == PlayType::Run || playType == PlayType::Pass) && c.announcer)
                c.announcer->PlayFailed4thDownCon();
            mm.ChangePossession(ChangePosType::AtPos);
        }
    } else if (mm.runningPat) {
        mm.ChangePossession(ChangePosType::Kickoff);
    } else if (mm.turnover) {
        mm.ChangePossession(ChangePosType::AtPos);
    }
}

void ResetTheBall(PlayCleanUp& c) {
    if (BallScript* ball = c.ball) {
        if (ball->ballCollider) ball->ballCollider->radius = ball->normalColliderSize;
        if (ball->rigidbd) {
            ball->rigidbd->velocity = {};
            ball->rigidbd->angularVelocity = {};
        }
        plat::Object* t = ball->Transform();
        t->SetParent(nullptr);
        t->SetRotation(plat::Quaternion::Euler({0.0f, 0.0f, 1.0f}));
        t->localScale = {0.8f, 0.8f, 0.8f};
    }
    if (c.players) c.players->ballHolder.reset();
}

// The next play call, while play can go on. In a computer-against-computer match the panel
// sets both plays up at once.
void OpenTheNextPlayCall(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    const bool tiedLate = mm.quarter == 4 && mm.userScore == mm.compScore;
    if (mm.TimeIsUp() && !mm.extendTime && !tiedLate) return;
    if (c.p1) c.p1->showPlaysUI();
    if (c.p2) c.p2->showPlaysUI();
    const bool kickoffSpot = mm.ballOn == field::kKickoffSpot || mm.ballOn == field::kSafetyKickoffSpot;
    if (!mm.runningPat && !kickoffSpot && c.announcer) c.announcer->PlayDownAndDist();
}

// The computer's next offence and its personnel on the HUD.
void PickTheComputersOffence(PlayCleanUp& c) {
    if (!c.mm.IsUserOnDefense() || c.pvp) return;
    c.pm.savedOffPlay = c.pm.GetOffPlay();
    MatchWindows* gui = MatchWindows::self.get();
    KESTRUNE_GUARD(gui);
    const FormationPositions* layout = c.pm.savedOffPlay ? c.pm.savedOffPlay->GetFormation() : nullptr;
    if (c.kind != QuickMatchType::AIVsAI && layout && layout->GetPlayerConfig())
        gui->SetFormationText(*layout->GetPlayerConfig());
    else if (gui->formationInd)
        gui->formationInd->SetActive(false);
}

// The ball on the spot (or back on the tee a kickoff already put it on), the camera.
void SpotTheBallAndCamera(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    if (BallScript* ball = c.ball) {
        if (c.field && c.field->ballOnTee) mm.PlaceBallOnTee();
        else {
            ball->Transform()->SetPosition({mm.ballOnHash + 0.1f, 0.0f, mm.ballOn});
            if (ball->rigidbd) ball->rigidbd->SetPosition({mm.ballOnHash + 0.1f, 0.0f, mm.ballOn});
        }
    }
    if (mm.cameraScript) mm.cameraScript->resetCamera();
    if (!c.pvp && c.hud && c.hud->playerTxtP2) c.hud->playerTxtP2->text.clear();
}

// The special-teams page on fourth down and for the try.
void ForceSpecialTeamsPage(PlayCleanUp& c) {
    MatchManager& mm = c.mm;
    if (mm.down != 4 && !(c.pm.playEndType == PlayEndType::Touchdown && mm.runningPat)) return;
    if (mm.IsUserOnOffense()) {
        if (c.p1) c.p1->ForceOffFormation(PlayCallPanel::kSpecialTeamsPage);
        if (c.p2) c.p2->ForceDefFormation(PlayCallPanel::kSpecialTeamsPage);
    } else {
        if (c.p1) c.p1->ForceDefFormation(PlayCallPanel::kSpecialTeamsPage);
        if (c.p2) c.p2->ForceOffFormation(PlayCallPanel::kSpecialTeamsPage);
    }
}

}  // namespace

void PlayManager::CleanUpPlay() {
    ++cleanUps;
    MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool pvp = kind == QuickMatchType::PlayerVsPlayer;
    PlayCleanUp c{*this,
                  *mm,
                  playersManager ? playersManager.get() : mm->playersManager.get(),
                  matchUIManager ? matchUIManager.get() : mm->matchUIManager.get(),
                  fieldObjectsManager ? fieldObjectsManager.get() : mm->fieldObjectsManager.get(),
                  ballScript ? ballScript.get() : mm->ballScript.get(),
                  mm->announcerScript.get(),
                  kind,
                  pvp,
                  mm->playsSelection.get(),
                  pvp ? mm->playsSelectionP2.get() : nullptr};

    ClearThePicks(c);
    RestoreHandOffCollisions(c);
    PutAwayTheTeeAndAids(c);
    ChargeStaminaAndRetirePlayers(c);
    const bool safety = SpotTheNextDown(c);
    if (playEndType == PlayEndType::Touchdown) ScoreTheTouchdown(c);
    else if (!safety) SettlePossession(c);  // the safety's free kick already settled it
    // After a kickoff the kicking side kept, the panels turn to the current sides.
    if (playType == PlayType::Kickoff && !mm->turnover) TurnThePanels(c, mm->IsUserOnOffense());
    if (c.field) c.field->SetYardline();
    ResetTheBall(c);
    OpenTheNextPlayCall(c);
    PickTheComputersOffence(c);
    // No snap until a play is set up.
    if (kind != QuickMatchType::AIVsAI && c.hud) c.hud->SetVisibleTimer(101);
    SpotTheBallAndCamera(c);
    ForceSpecialTeamsPage(c);
}

}  // namespace kestrune
