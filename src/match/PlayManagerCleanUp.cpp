// The referee's ruling after a play: the play's leftovers cleared, stamina charged and given
// back, the down advanced, onside recoveries, touchbacks, safeties, first downs, touchdowns and
// tries ruled, the ball handed over when the rules say so and reset, the computer's next
// offence chosen and the play-call panels reopened while time remains.
#include "data/FormationPositions.h"
#include "data/PlayDataOff.h"
#include "input/PadMode.h"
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

namespace kestrune {

namespace {

constexpr float kTouchbackBeforeChange = 38.4f;  // becomes the receivers' 9.6
constexpr float kTrySpot = 40.8f;
constexpr int kQuarterback = 5;

}  // namespace

void PlayManager::CleanUpPlay() {
    ++cleanUps;
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    if (!mm) return;
    PlayersManager* players = playersManager ? playersManager.get() : mm->playersManager.get();
    MatchHud* hud = matchUIManager ? matchUIManager.get() : mm->matchUIManager.get();
    FieldObjectsManager* field = fieldObjectsManager ? fieldObjectsManager.get() : mm->fieldObjectsManager.get();
    BallScript* ball = ballScript ? ballScript.get() : (mm->ballScript ? mm->ballScript.get() : BallScript::self.get());
    MatchAnnouncer* announcer = mm->announcerScript.get();
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool pvp = kind == QuickMatchType::PlayerVsPlayer;
    PlayCallPanel* p1 = mm->playsSelection.get();
    PlayCallPanel* p2 = pvp ? mm->playsSelectionP2.get() : nullptr;

    // 1. Pick state.
    MatchPadState::playSelectedWithCont = false;
    playSelectedOff = false;
    playSelectedDef = false;
    savedFlip = false;
    mm->checkForEnd = true;
    if (ball) ball->toss = false;

    // 2. The hand-off target collides with both quarterbacks again.
    if (players) {
        if (auto* world = engine().GetSystem<plat::PhysicsWorld>(); world && handOffTarget && handOffTarget->capCollider)
            for (const auto& qb : {players->curUserScriptRef[kQuarterback], players->curCompScriptRef[kQuarterback]})
                if (qb && qb->capCollider && qb.get() != handOffTarget.get())
                    world->IgnoreCollision(handOffTarget->capCollider.get(), qb->capCollider.get(), false);
    }

    // 3. After a kickoff the tee goes and the lines come back.
    if (playType == PlayType::Kickoff && field) {
        if (field->tee) field->tee->SetActive(false);
        field->ballOnTee = false;
        if (field->firstDownLine) field->firstDownLine->SetActive(true);
        if (field->lineOfScrimmage) field->lineOfScrimmage->SetActive(true);
    }

    // 4. Pass and kick aids.
    if (players && players->passCircle) players->passCircle->SetActive(false);
    if (hud) hud->SetRecieverButtons(false);
    if (mm->landingSpot) mm->landingSpot->SetActive(false);

    // 5-6. Stamina for the running, then the recovery of every roster place; players off.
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
        if (pvp) players->SetUserPlayerP2(-1);
    }

    // 7. The next down (a failed fourth down reaches 5).
    ++mm->down;

    // 8. An onside kick the kicking side kept: a new first down at the spot.
    if (mm->onsideKick && !mm->turnover && field) field->SetFirstDown();

    // A kickoff nobody took, dead beyond the receivers' goal line, is their touchback, not the
    // kicking side's ball.
    if (playType == PlayType::Kickoff && !mm->onsideKick && !mm->turnover &&
        (mm->ballOn > MatchManager::kGoalLine || mm->ballOn == kTouchbackBeforeChange)) {
        mm->turnover = true;
        mm->ballOn = kTouchbackBeforeChange;
    }

    // 9. Touchback after a turnover.
    if (mm->ballOn > MatchManager::kGoalLine && mm->turnover) mm->ballOn = kTouchbackBeforeChange;

    // 10. Safety: two points for the defence and a free kick from 12 by the side that conceded.
    bool safety = false;
    if (mm->ballOn < 0.0f && !mm->turnover) {
        safety = true;
        mm->down = 1;
        mm->AddScore(-2);
        playEndType = PlayEndType::Safety;
        mm->runClock = false;
        mm->ChangePossession(ChangePosType::Kickoff);
        if (announcer) announcer->PlaySafety();
    }

    // 11. First down.
    if (mm->ballOn >= mm->firstDown && field) field->SetFirstDown();

    const bool userAttacked = mm->IsUserOnOffense();
    if (playEndType == PlayEndType::Touchdown) {
        // 12. The scorers attack the try.
        if (mm->turnover) {
            if (userAttacked) {
                if (p1) p1->SetToDefense();
                mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
                if (p2) p2->SetToOffense();
            } else {
                if (p1) p1->SetToOffense();
                mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
                if (p2) p2->SetToDefense();
            }
        }
        if (mm->runningPat) {
            mm->AddScore(2);
            if (announcer) announcer->PlayMadeTwoPointCon();
            mm->ChangePossession(ChangePosType::Kickoff);
        } else {
            mm->AddScore(6);
            mm->runningPat = true;
            mm->ballOn = kTrySpot;
            mm->ballOnHash = 0.0f;
        }
    } else if (!safety) {
        // 13. Possession. The safety's free kick already settled it.
        const bool kickPlay = playType == PlayType::FG || playType == PlayType::Punt;
        if (mm->down == 5 || kickPlay) {
            if (playEndType == PlayEndType::MadeFG || mm->runningPat) {
                mm->ChangePossession(ChangePosType::Kickoff);
            } else {
                if (mm->down == 5 && (playType == PlayType::Run || playType == PlayType::Pass) && announcer)
                    announcer->PlayFailed4thDownCon();
                mm->ChangePossession(ChangePosType::AtPos);
            }
        } else if (mm->runningPat) {
            mm->ChangePossession(ChangePosType::Kickoff);
        } else if (mm->turnover) {
            mm->ChangePossession(ChangePosType::AtPos);
        }
    }

    // 14. After a kickoff the kicking side kept, the panels turn to the current sides.
    if (playType == PlayType::Kickoff && !mm->turnover) {
        if (mm->IsUserOnOffense()) {
            if (p1) p1->SetToOffense();
            if (p2) p2->SetToDefense();
        } else {
            if (p1) p1->SetToDefense();
            if (p2) p2->SetToOffense();
        }
    }

    // 15. The HUD's yard line.
    if (field) field->SetYardline();

    // 16. Ball reset.
    if (ball) {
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
    if (players) players->ballHolder.reset();

    // 17. The next play call, while play can go on. In a computer-against-computer match the
    // panel sets both plays up at once.
    const bool tiedLate = mm->quarter == 4 && mm->userScore == mm->compScore;
    if (!mm->TimeIsUp() || mm->extendTime || tiedLate) {
        if (p1) p1->showPlaysUI();
        if (p2) p2->showPlaysUI();
        const bool kickoffSpot = mm->ballOn == MatchManager::kKickoffSpot || mm->ballOn == MatchManager::kSafetyKickoffSpot;
        if (!mm->runningPat && !kickoffSpot && announcer) announcer->PlayDownAndDist();
    }

    // 18. The computer's next offence and its personnel on the HUD.
    if (mm->IsUserOnDefense() && !pvp) {
        savedOffPlay = GetOffPlay();
        MatchWindows* gui = MatchWindows::self.get();
        if (gui) {
            const FormationPositions* layout = savedOffPlay ? savedOffPlay->GetFormation() : nullptr;
            if (kind != QuickMatchType::AIVsAI && layout && layout->GetPlayerConfig())
                gui->SetFormationText(*layout->GetPlayerConfig());
            else if (gui->formationInd)
                gui->formationInd->SetActive(false);
        }
    }

    // 19. No snap until a play is set up.
    if (kind != QuickMatchType::AIVsAI && hud) hud->SetVisibleTimer(101);

    // 20. The ball on the spot (or back on the tee a kickoff already put it on), the camera.
    if (ball) {
        if (field && field->ballOnTee) mm->PlaceBallOnTee();
        else {
            ball->Transform()->SetPosition({mm->ballOnHash + 0.1f, 0.0f, mm->ballOn});
            if (ball->rigidbd) ball->rigidbd->SetPosition({mm->ballOnHash + 0.1f, 0.0f, mm->ballOn});
        }
    }
    if (mm->cameraScript) mm->cameraScript->resetCamera();
    if (!pvp && hud && hud->playerTxtP2) hud->playerTxtP2->text.clear();

    // 21. The special-teams page on fourth down and for the try.
    if (mm->down == 4 || (playEndType == PlayEndType::Touchdown && mm->runningPat)) {
        if (mm->IsUserOnOffense()) {
            if (p1) p1->ForceOffFormation(PlayCallPanel::kSpecialTeamsPage);
            if (p2) p2->ForceDefFormation(PlayCallPanel::kSpecialTeamsPage);
        } else {
            if (p1) p1->ForceDefFormation(PlayCallPanel::kSpecialTeamsPage);
            if (p2) p2->ForceOffFormation(PlayCallPanel::kSpecialTeamsPage);
        }
    }
}

}  // namespace kestrune
