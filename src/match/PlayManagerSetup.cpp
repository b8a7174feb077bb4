// Picking a play (a human's pick, the wait for both humans, audibles) and laying it out: the
// computer's special teams, all 22 players placed from the layouts with their ratings and
// assignments, the play's kind, and the per-play reset that arms the snap.
#include <algorithm>
#include <array>
#include <vector>

#include "data/FormationPositions.h"
#include "data/FormationPositionsDef.h"
#include "data/PlayData.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "data/TeamAttributes.h"
#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/BlockZoneScript.h"
#include "match/FieldObjectsManager.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Assert.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "match/players/PlayerAI.h"
#include "match/players/TeamAttributesTransfer.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"
#include "match/MatchSounds.h"

namespace kestrune {

namespace {

constexpr float kDefenceDepthCap = 52.5f;
constexpr float kKickedTrySpot = 40.8f;
constexpr float kTwoPointTrySpot = 47.0f;
constexpr float kPuntDepth = -4.5f;
constexpr float kReturnerNear = 43.0f;
constexpr float kReturnerDeep = 52.0f;
constexpr int kQuarterback = 5;
constexpr int kKicker = 6;
constexpr int kReturner = 9;
constexpr int kPreSnapWait = -35;
constexpr int kPreSnapWaitKick = -10;

using Team11 = std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>;

plat::Object* Body(PlayerAI& p) { return p.trans ? p.trans.get() : p.object(); }
plat::Collider* Capsule(PlayerAI* p) { return p && p->capCollider ? p->capCollider.get() : nullptr; }

int16_t At(const FormationPositions::ShortArray& a, size_t i) { return a && i < a->size() ? (*a)[i] : 0; }

void PlaceBall(BallScript* ball, float x, float z) {
    if (!ball) return;
    ball->Transform()->SetPosition({x, 0.0f, z});
    if (ball->rigidbd) ball->rigidbd->SetPosition({x, 0.0f, z});
}

void Ignore(plat::PhysicsWorld* world, plat::Collider* a, plat::Collider* b, bool ignore) {
    if (world && a && b && a != b) world->IgnoreCollision(a, b, ignore);
}

void ShowPreSnapButtons(MatchHud& hud, bool show) {
    if (show) {
        hud.ShowAudibleButton(true);
        if (hud.hotRouteButton) hud.hotRouteButton->SetActive(true);
        hud.ShowHotRouteChooser(true);
        hud.ShowSnapButton();
    } else {
        hud.ShowAudibleButton(false);
        if (hud.hotRouteButton) hud.hotRouteButton->SetActive(false);
        hud.ShowHotRouteChooser(false);
        hud.HideSnapButton();
    }
}

bool IsRunOrPass(int code) { return code == 1 || code == 2; }

}  // namespace

void PlayManager::SetPlay(PlayData* userPlay, bool flip, bool audible, bool offensivePlay) {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    if (!mm || !userPlay) return;
    static const PlayDataOff kNoOffence;
    const PlayDataOff* data = dynamic_cast<const PlayDataOff*>(userPlay);
    if (!data) data = &kNoOffence;

    // No punting on a try: the panel stays open.
    if (mm->runningPat && offensivePlay && data->playType == 4) return;

    const QuickMatchType kind = MatchManager::MatchKind();
    const bool userAttacks = mm->IsUserOnOffense();
    PlayCallPanel* p1 = mm->playsSelection.get();
    PlayCallPanel* p2 = mm->playsSelectionP2.get();

    if (kind == QuickMatchType::PlayerVsPlayer) {
        if (!audible && !playSelectedOff && !playSelectedDef) {
            if (offensivePlay) {
                playSelectedOff = true;
                savedRunClock = mm->runClock;
                mm->runClock = false;  // the clock waits for the defence's pick
                savedPlay = userPlay;
                savedFlip = flip;
                if (PlayCallPanel* panel = userAttacks ? p1 : p2) panel->hidePlaysUI();
            } else {
                if (PlayCallPanel* panel = userAttacks ? p2 : p1) panel->hidePlaysUI();
                playSelectedDef = true;
                savedPlay = userPlay;
            }
        } else {
            if (playSelectedOff) mm->runClock = savedRunClock;
            if (audible) {
                SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), savedDefPlay, savedFlip, true);
            } else if (playSelectedOff) {
                savedDefPlay = dynamic_cast<PlayDataDef*>(userPlay);
                SetupPlay(dynamic_cast<PlayDataOff*>(savedPlay), savedDefPlay, savedFlip, false);
            } else {
                savedDefPlay = dynamic_cast<PlayDataDef*>(savedPlay);
                SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), savedDefPlay, flip, false);
            }
            if (p1) p1->hidePlaysUI();
            if (p2) p2->hidePlaysUI();
        }
    } else {
        if (userAttacks) {
            samePlayCounter = (userPlay == savedPlay && !audible) ? samePlayCounter + 1 : 0;
            savedPlay = userPlay;
            SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), GetDefPlay(), flip, audible);
        } else {
            samePlayCounter = 0;
            SetupPlay(savedOffPlay, dynamic_cast<PlayDataDef*>(userPlay), false, audible);
            MobileControllerManager* mcm = mm->mobileControllerManager ? mm->mobileControllerManager.get()
                                                                        : MobileControllerManager::instance.get();
            if (mcm) {
                mcm->ShowOnScreenControls(true);
                mcm->EnableTouches(true);
            }
        }
        if (p1) p1->hidePlaysUI();
    }

    if (MatchHud* hud = matchUIManager ? matchUIManager.get() : mm->matchUIManager.get()) {
        hud->SetVisibleTimer(mm->IsKick() ? kPreSnapWaitKick : kPreSnapWait);
        if (kind != QuickMatchType::PlayerVsPlayer) {
            ShowPreSnapButtons(*hud, userAttacks && IsRunOrPass(data->playType));
        } else {
            const PlayData* considered = playSelectedOff ? savedPlay : playSelectedDef ? userPlay : nullptr;
            const auto* off = dynamic_cast<const PlayDataOff*>(considered);
            if (!considered) ShowPreSnapButtons(*hud, false);
            else if (off && IsRunOrPass(off->playType)) ShowPreSnapButtons(*hud, true);
        }
    }
    if (MatchWindows* gui = MatchWindows::self.get(); gui && gui->formationInd) gui->formationInd->SetActive(false);
}

void PlayManager::SetupPlay(PlayDataOff* play, PlayDataDef* defPlay, bool flip, bool audible) {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    PlayersManager* players = playersManager ? playersManager.get() : PlayersManager::instance.get();
    Plays* lib = Plays::self.get();
    // The computer's kickoff is chosen below, so its offence may still be missing here.
    if (!mm || !players || !lib || !defPlay) return;
    MatchHud* hud = matchUIManager ? matchUIManager.get() : mm->matchUIManager.get();
    MatchStatsManager* stats = matchStatsManager ? matchStatsManager.get() : mm->matchStatsManager.get();
    FieldObjectsManager* field = fieldObjectsManager ? fieldObjectsManager.get() : mm->fieldObjectsManager.get();
    BallScript* ball = ballScript ? ballScript.get() : (mm->ballScript ? mm->ballScript.get() : BallScript::self.get());
    MatchAnnouncer* announcer = mm->announcerScript.get();
    plat::PhysicsWorld* world = engine().GetSystem<plat::PhysicsWorld>();
    plat::Random& random = engine().Gameplay();
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool userAttacks = mm->IsUserOnOffense();

    // 1. Per-play match flags; a new set-up leaves no computer snap of an earlier one pending.
    mm->CancelComputerSnap();
    mm->EndTimeOut();
    mm->fumbleOccured = false;
    mm->onsideKick = false;
    mm->forceQBScamble = false;
    mm->brokenTackles = 0;
    if (players->blockScript) players->blockScript->FreeAllSlots();
    if (audible) players->ResetPlayerCollisions();

    // 2. Announcement, kick angle and the try's spot by the offensive play.
    const bool isPunt = play == &lib->spc_puntLeft || play == &lib->spc_puntRight || play == &lib->spc_puntProtect;
    const bool isKickoff = play == &lib->spc_kickoffMid || play == &lib->spc_kickoffRight || play == &lib->spc_kickoffLeft;
    if (play == &lib->spc_fieldGoal) {
        if (mm->runningPat) {
            mm->ballOn = kKickedTrySpot;
            mm->ballOnHash = 0.0f;
            PlaceBall(ball, 0.1f, kKickedTrySpot);
        } else if (announcer) {
            announcer->PlayFgSelection();
        }
    } else if (isPunt) {
        if (announcer) announcer->PlayPuntSelection();
        mm->SetNormalKickAngle();
    } else if (play == &lib->spc_onsideKick) {
        mm->onsideKick = true;
        defPlay = &lib->dspc_kickRetOnside;
        mm->SetOnsideKickAngle();
        if (announcer) announcer->PlayOnsideKickSelection();
    } else if (isKickoff) {
        if (announcer) announcer->PlayKickoffSelection();
        mm->onsideKick = false;
        mm->SetNormalKickAngle();
    } else if (mm->runningPat) {
        if (announcer) announcer->PlayTwoPointConSel();
        mm->ballOn = kTwoPointTrySpot;
        PlaceBall(ball, mm->ballOnHash + 0.1f, kTwoPointTrySpot);
    }

    // 3. The computer's special teams.
    if (kind != QuickMatchType::PlayerVsPlayer) {
        const bool late = mm->MinutesLeft() < 1 && mm->quarter == 4;
        auto computerOnside = [&] {
            play = &lib->spc_onsideKick;
            mm->onsideKick = true;
            // The kick goes where the play says: an onside kick is kicked at the onside angle.
            mm->SetOnsideKickAngle();
            if (announcer) announcer->PlayOnsideKickSelection();
        };
        if (userAttacks) {
            if (play == &lib->spc_fieldGoal) defPlay = &lib->dspc_fgBlock;
            else if (isPunt) defPlay = &lib->dspc_puntBlock;
            else if (play == &lib->spc_onsideKick) defPlay = &lib->dspc_kickRetOnside;
            else if (isKickoff) {
                if (kind == QuickMatchType::AIVsAI) {
                    mm->onsideKick = false;
                    if (mm->compScore > mm->userScore && late) computerOnside();
                    else defPlay = &lib->dspc_kickRetMid;
                } else {
                    defPlay = random.Range(0, 2) == 0 ? &lib->dspc_kickRetMid : &lib->dspc_kickRetRight;
                }
            }
        } else if (defPlay == &lib->dspc_kickRetLeft || defPlay == &lib->dspc_kickRetMid ||
                   defPlay == &lib->dspc_kickRetRight || defPlay == &lib->dspc_kickRetPinch) {
            mm->onsideKick = false;
            if (mm->userScore > mm->compScore && late) {
                computerOnside();
            } else {
                play = random.Range(0, 2) == 0 ? &lib->spc_kickoffMid : &lib->spc_kickoffRight;
                mm->SetNormalKickAngle();
                if (announcer) announcer->PlayKickoffSelection();
            }
        } else if (kind == QuickMatchType::AIVsAI) {
            if (play == &lib->spc_fieldGoal) defPlay = &lib->dspc_fgBlock;
            else if (isPunt) defPlay = &lib->dspc_puntBlock;
        }
    }

    // Plays come from the built-in library; a missing one is a fault of the caller.
    KESTRUNE_ASSERT(play, "a play set up without an offence");
    if (!play) return;
    setUpOffPlay = play;
    setUpDefPlay = defPlay;

    // 4. Goal posts.
    if (field) field->SetFieldGoalsActive(mm->ballOn >= 4.0f);

    // 5. Layouts.
    const FormationPositions* offForm = play->GetFormation();
    const FormationPositionsDef* defForm = defPlay->GetFormation();
    KESTRUNE_ASSERT(offForm && defForm, "a play without a layout");
    if (!offForm || !defForm) return;
    const int shift = play->playType < 3 ? play->defFormShift : 0;
    const auto& xd = defForm->GetXLocations(shift);
    const auto& zd = defForm->GetZLocations(shift);
    const FormationPositions::StarterRows& userRows =
        userAttacks ? offForm->GetUserPlayers() : defForm->GetUserPlayers();
    const FormationPositions::StarterRows& compRows =
        userAttacks ? defForm->GetCompPlayers() : offForm->GetCompPlayers();
    const float F = flip ? -1.0f : 1.0f;
    Team11& offence = userAttacks ? players->curUserScriptRef : players->curCompScriptRef;
    Team11& defence = userAttacks ? players->curCompScriptRef : players->curUserScriptRef;

    // 6. Placement.
    if (!audible) {
        if (field) {
            plat::Object* los = field->lineOfScrimTrans ? field->lineOfScrimTrans.get() : field->lineOfScrimmage.get();
            if (los) los->SetPosition({0.0f, 0.02f, mm->ballOn});
        }
        mm->playTimer = 0;
        players->DeactivatePlayers();
        for (bool userSide : {true, false}) {
            Team11& team = userSide ? players->curUserScriptRef : players->curCompScriptRef;
            const TeamAttributes* roster = userSide ? players->userTeamAtt.get() : players->compTeamAtt.get();
            const FormationPositions::StarterRows& rows = userSide ? userRows : compRows;
            const bool attacking = userSide == userAttacks;
            for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
                PlayerAI* p = team[i].get();
                if (!p) continue;
                if (roster && rows) TransferAttributes(*roster, (*rows)[i], *p);
                p->object()->SetActive(true);
                plat::Object* body = Body(*p);
                if (attacking) {
                    body->SetPosition({F * At(offForm->GetXLocations(), i) * 0.5f + mm->ballOnHash, 0.0f,
                                       mm->ballOn + At(offForm->GetZLocations(), i) * 0.5f - 0.3f});
                    body->SetRotation(plat::Quaternion::Euler({0.0f, 0.0f, 0.0f}));
                } else {
                    body->SetPosition({F * At(xd, i) * 0.5f + mm->ballOnHash, 0.0f,
                                       std::min(At(zd, i) * 0.5f + mm->ballOn + 0.4f, kDefenceDepthCap)});
                    body->SetRotation(plat::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
                }
            }
        }
    } else if (mm->soundOn && mm->qbAudioScript) {
        mm->qbAudioScript->playAudibleClip();
    }

    // 7. The play's kind.
    const int code = play->playType;
    PlayerAI* qb = offence[kQuarterback].get();
    PlayerAI* kicker = offence[kKicker].get();
    auto book = [&](bool run) {
        if (!stats) return;
        int& conseqRun = userAttacks ? stats->conseqRunPlays : stats->compConseqRunPlays;
        int& conseqPass = userAttacks ? stats->conseqPassPlays : stats->compConseqPassPlays;
        int& total = run ? (userAttacks ? stats->totalRunPlays : stats->compTotalRunPlays)
                         : (userAttacks ? stats->totalPassPlays : stats->compTotalPassPlays);
        if (run) {
            ++conseqRun;
            conseqPass = 0;
        } else {
            conseqRun = 0;
            ++conseqPass;
        }
        ++total;
    };
    auto kickRule = [&] {
        const bool humanKicks = userAttacks ? (kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI)
                                            : kind == QuickMatchType::PlayerVsPlayer;
        if (humanKicks && mm->kickScript && kicker) {
            mm->kickScript->SetAimSpeed(kicker->kickingAccuracy);
            mm->kickScript->Activate();
        }
    };
    switch (code) {
        case 1: {
            playType = PlayType::Run;
            book(true);
            handOffTargetIndex = play->rbIndex;
            const bool inRange = handOffTargetIndex >= 0 && handOffTargetIndex < PlayersManager::kSlots;
            handOffTarget = inRange ? offence[static_cast<size_t>(handOffTargetIndex)] : plat::Ref<PlayerAI>();
            if (qb && qb->anim)
                qb->anim->SetInteger(plat::Animator::StringToHash("HandoffDirection"),
                                     play->handoffType * static_cast<int>(F));
            Ignore(world, Capsule(handOffTarget.get()), Capsule(qb), true);
            break;
        }
        case 2:
            playType = PlayType::Pass;
            book(false);
            for (size_t r = 6; r < PlayersManager::kSlots; ++r)
                for (size_t k = 0; k < PlayersManager::kSlots; ++k)
                    if (k != r) Ignore(world, Capsule(offence[r].get()), Capsule(offence[k].get()), true);
            break;
        case 3: {
            playType = PlayType::FG;
            PlayerAI* holder = qb;
            PlayerAI* snapper = offence[2].get();
            if (holder) {
                plat::Object* b = Body(*holder);
                b->SetRotation(plat::Quaternion::Euler({0.0f, -45.0f, 0.0f}));
                const float x = snapper ? Body(*snapper)->position().x : b->position().x;
                b->SetPosition({x + 0.1f, 0.0f, b->position().z});
            }
            if (kicker) {
                plat::Object* b = Body(*kicker);
                b->SetRotation(plat::Quaternion::Euler({0.0f, 45.0f, 0.0f}));
                b->SetPosition(b->position() + plat::Vector3{0.33f, 0.0f, 0.33f});
            }
            kickRule();
            mm->SetNormalKickAngle();
            break;
        }
        case 4: {
            playType = PlayType::Punt;
            if (kicker && Body(*kicker)->position().z < kPuntDepth)
                Body(*kicker)->SetPosition({mm->ballOnHash, 0.0f, kPuntDepth});
            if (PlayerAI* returner = defence[kReturner].get(); returner && Body(*returner)->position().z > kReturnerNear)
                Body(*returner)->SetPosition(
                    {mm->ballOnHash, 0.0f, mm->ballOn > kReturnerNear ? kReturnerDeep : kReturnerNear});
            kickRule();
            mm->SetNormalKickAngle();
            break;
        }
        case 5:
            playType = PlayType::Kickoff;
            if (field) {
                if (field->firstDownLine) field->firstDownLine->SetActive(false);
                if (field->lineOfScrimmage) field->lineOfScrimmage->SetActive(false);
                field->SetBallOnTee();
            }
            if (kicker) Body(*kicker)->SetRotation(plat::Quaternion::Euler({0.0f, 45.0f, 0.0f}));
            kickRule();
            break;
        default:
            engine().log.Write("set-up of a play without a known kind");
            break;
    }

    // 8. Stances and assignments.
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        for (bool userSide : {true, false}) {
            PlayerAI* p = (userSide ? players->curUserScriptRef : players->curCompScriptRef)[i].get();
            const FormationPositions* own = (userSide == userAttacks) ? offForm : static_cast<const FormationPositions*>(defForm);
            if (p) p->SetPlayInfo(At(own->GetStances(), i), code);
        }
    }
    const int f = flip ? -1 : 1;
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        const int slot = static_cast<int>(i);
        if (offence[i] && i < play->routes.size() && play->routes[i]) offence[i]->SetupOffPlay(play->GetRoute(slot), f, slot);
        if (defence[i] && i < defPlay->routes.size() && defPlay->routes[i])
            defence[i]->SetupDefPlay(defPlay->GetRoute(slot), f, slot);
    }

    // 9. Per-play reset.
    players->SetAllowShifts();
    mm->allowSnap = true;
    players->mouseDown = false;
    players->ballThrown = false;
    players->throwStarted = false;
    players->convergeOnBall = false;
    mm->turnover = false;
    mm->SetBallState(BallState::AtRest);
    if (ball) ball->Transform()->localScale = {1.0f, 1.0f, 1.0f};
    mm->playTimer = 0;
    playOver = false;
    if (players->passCircle) players->passCircle->SetActive(false);
    if (hud) hud->SetRecieverButtons(false);
    if (players->passCircleTrans) players->passCircleTrans->SetPosition({0.0f, 0.15f, mm->ballOn + 5.0f});
    players->ResetIgnoreCollision();

    // 10. The quarterback steps up under centre.
    if (IsRunOrPass(code) && !audible && qb) Body(*qb)->SetPosition(Body(*qb)->position() + plat::Vector3{0.05f, 0.0f, 0.3f});

    // 11. Which players the ball collides with.
    if (ball && ball->ballCollider && world) {
        plat::Collider* b = ball->ballCollider.get();
        for (size_t i = 0; i < PlayersManager::kSlots; ++i)
            if (i < 5 || playType != PlayType::Pass) Ignore(world, b, Capsule(offence[i].get()), true);
        if (playType == PlayType::Punt) Ignore(world, b, Capsule(kicker), false);
        if (playType == PlayType::Run) Ignore(world, b, Capsule(handOffTarget.get()), false);
        Ignore(world, b, Capsule(qb), false);
    }

    // 12. Controlled players and the computer's snap.
    const bool watching = kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
    if (userAttacks) {
        if (kind == QuickMatchType::PlayerVsPlayer)
            players->SetUserPlayerP2(playType == PlayType::Kickoff ? -1 : players->savedDefPlayerP2);
        else if (watching && !audible)
            mm->ArmComputerSnap();
    } else {
        players->SetUserPlayer(playType == PlayType::Kickoff || watching ? -1 : players->savedDefPlayer);
        if (!audible && kind != QuickMatchType::PlayerVsPlayer) mm->ArmComputerSnap();
    }

    // 13. The kicker's name tag.
    if (hud && (playType == PlayType::FG || playType == PlayType::Kickoff)) {
        if (userAttacks) {
            if (hud->playerTxt && players->curUserScriptRef[kKicker]) hud->playerTxt->text = players->curUserScriptRef[kKicker]->playerName;
        } else if (hud->playerTxtP2 && players->curCompScriptRef[kKicker]) {
            hud->playerTxtP2->text = players->curCompScriptRef[kKicker]->playerName;
        }
    }

    // 14. The quarterback signals the audible.
    if (audible && qb && qb->anim) {
        qb->anim->SetInteger(plat::Animator::StringToHash("Audible"), random.Range(1, 7));
        players->ResetAudible(qb->anim.get());
    }
}

}  // namespace kestrune
