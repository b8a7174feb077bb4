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
#include "match/FieldGeometry.h"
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
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/TeamAttributesTransfer.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"
#include "match/MatchSounds.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// PlaceThePlayers clamps each defender's depth to this. With the ball on 46, a layout depth of 14
// gives 14 * 0.5 + 46 + 0.4 = 53.4, so that defender stands at 52.5 instead.
constexpr float kDefenceDepthCap = 52.5f;
constexpr float kTwoPointTrySpot = 47.0f;
// A kicker whom the punt layout puts deeper than this is pulled up to it by SetUpPunt.
constexpr float kPuntDepth = -4.5f;
constexpr float kReturnerNear = 43.0f;
constexpr float kReturnerDeep = 52.0f;
// A slot in the offence's array, not a roster place. On a field goal the player in this slot is
// the holder.
constexpr int kQuarterback = 5;
constexpr int kKicker = 6;
constexpr int kReturner = 9;
constexpr int kPreSnapWait = -35;
constexpr int kPreSnapWaitKick = -10;

using Team11 = std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>;

// Reads and writes of a player's position in the set-up steps go through this one choice of
// object, so a step that moves a player sees where the step before left him.
plat::Object* Body(PlayerAI& p) { return p.trans ? p.trans.get() : p.object(); }
// Gives null for an empty slot or a missing collider. Ignore drops null pairs, so callers can pass
// the result on unchecked.
plat::Collider* Capsule(PlayerAI* p) { return p && p->capCollider ? p->capCollider.get() : nullptr; }

int16_t At(const FormationPositions::ShortArray& a, size_t i) { return a && i < a->size() ? (*a)[i] : 0; }

// The rigid body is moved along with the transform, so that the physics position and the object's
// position agree.
void PlaceBall(BallScript* ball, float x, float z) {
    KESTRUNE_GUARD(ball);
    ball->Transform()->SetPosition({x, 0.0f, z});
    if (ball->rigidbd) ball->rigidbd->SetPosition({x, 0.0f, z});
}

// A collider is never paired with itself, which lets callers loop over whole teams or pass the
// same player twice.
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

// These codes are the play data's playType, the same ones SetUpThePlayKind switches on: 1 is a
// run, 2 a pass.
bool IsRunOrPass(int code) { return code == 1 || code == 2; }

}  // namespace

// Against the computer one call lays the play out at once. Between two humans the first call of a
// down stores the pick and returns, and the second call, or an audible, reaches SetupPlay. Both
// routes that lay a play out then hide the panels, restart the HUD timer and settle the pre-snap
// buttons.
void PlayManager::SetPlay(PlayData* userPlay, bool flip, bool audible, bool offensivePlay) {
    MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    if (!userPlay) return;
    static const PlayDataOff kNoOffence;
    const PlayDataOff* data = dynamic_cast<const PlayDataOff*>(userPlay);
    // A defensive pick fails the cast to PlayDataOff. The empty play stands in for it, so the
    // reads of data->playType further down need no null check.
    if (!data) data = &kNoOffence;

    // No punting on a try: the panel stays open.
    if (mm->runningPat && offensivePlay && data->playType == 4) return;

    const QuickMatchType kind = MatchManager::MatchKind();
    const bool userAttacks = mm->IsUserOnOffense();
    PlayCallPanel* p1 = mm->playsSelection.get();
    PlayCallPanel* p2 = mm->playsSelectionP2.get();

    if (kind == QuickMatchType::PlayerVsPlayer) {
        // The first pick of a down finds both flags down, raises its own and returns. The second
        // finds one raised and takes the other branch. ClearThePicks lowers them after the play,
        // and without that the next down's first pick would be taken for a second one.
        if (!audible && !playSelectedOff && !playSelectedDef) {
            if (offensivePlay) {
                playSelectedOff = true;
                // The clock's state must be saved before it is stopped on the next line, because
                // the second pick puts this value back.
                savedRunClock = mm->runClock;
                mm->runClock = false;  // the clock waits for the defence's pick
                savedPlay = userPlay;
                savedFlip = flip;
                // The first panel belongs to the user side and the second to the other human, so
                // the attacker's panel is p1 when the user side has the ball and p2 otherwise.
                if (PlayCallPanel* panel = userAttacks ? p1 : p2) panel->hidePlaysUI();
            } else {
                if (PlayCallPanel* panel = userAttacks ? p2 : p1) panel->hidePlaysUI();
                playSelectedDef = true;
                // While the down waits for its second pick, savedPlay may hold either an offence
                // or a defence. The raised flag tells which, and the casts below rely on that.
                savedPlay = userPlay;
            }
            // The other side still chooses: nothing is laid out, so no pre-snap button may show.
            return;
        } else {
            // A defence that picked first never stopped the clock, so there is nothing to restore
            // in that case.
            if (playSelectedOff) mm->runClock = savedRunClock;
            if (audible) {
                // An audible replaces the offence alone. The defence and the mirroring stay as
                // saved, since the players are already standing in that layout.
                SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), savedDefPlay, savedFlip, true);
            } else if (playSelectedOff) {
                savedDefPlay = dynamic_cast<PlayDataDef*>(userPlay);
                SetupPlay(dynamic_cast<PlayDataOff*>(savedPlay), savedDefPlay, savedFlip, false);
            } else {
                // Here the defence picked first, so savedPlay holds its play and this call brings
                // the offence along with its own flip.
                savedDefPlay = dynamic_cast<PlayDataDef*>(savedPlay);
                SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), savedDefPlay, flip, false);
            }
            if (p1) p1->hidePlaysUI();
            if (p2) p2->hidePlaysUI();
        }
    } else {
        if (userAttacks) {
            // Counts repeats in a row by comparing play pointers: after a different play, picking
            // the same one three times gives 0, 1, 2, and another pick or an audible returns it to
            // 0. The comparison has to come before savedPlay is overwritten.
            samePlayCounter = (userPlay == savedPlay && !audible) ? samePlayCounter + 1 : 0;
            savedPlay = userPlay;
            SetupPlay(dynamic_cast<PlayDataOff*>(userPlay), GetDefPlay(), flip, audible);
        } else {
            samePlayCounter = 0;
            // The computer's offence was chosen by the clean-up after the last play. It may be
            // null when a kickoff is due, because SetupPlay fills that in from the return the user
            // picked. The computer's plays are not mirrored here.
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
        // The clean-up leaves this timer at 101 while no play is set up. A laid-out play restarts
        // it below zero, at -10 for a kick and -35 otherwise.
        hud->SetVisibleTimer(mm->IsKick() ? kPreSnapWaitKick : kPreSnapWait);
        if (kind != QuickMatchType::PlayerVsPlayer) {
            ShowPreSnapButtons(*hud, userAttacks && IsRunOrPass(data->playType));
        } else {
            // Finds the offensive play of the two picks: the saved one if the offence chose first,
            // or the one just passed in if the defence did.
            const PlayData* considered = playSelectedOff ? savedPlay : playSelectedDef ? userPlay : nullptr;
            const auto* off = dynamic_cast<const PlayDataOff*>(considered);
            if (!considered) ShowPreSnapButtons(*hud, false);
            else if (off && IsRunOrPass(off->playType)) ShowPreSnapButtons(*hud, true);
        }
    }
    // The clean-up may have shown the computer's personnel here to help the user choose a defence.
    // Once the play is set up, that choice is over.
    if (MatchWindows* gui = MatchWindows::self.get(); gui && gui->formationInd) gui->formationInd->SetActive(false);
}

namespace {

// What one set-up works with: the match's parts, the plays being set up and what the steps
// before have worked out.
struct PlaySetUp {
    // The references and pointers are borrowed from the match for the length of one SetupPlay
    // call; nothing here owns them.
    PlayManager& pm;
    MatchManager& mm;
    PlayersManager& players;
    Plays& lib;
    MatchHud* hud;
    MatchStatsManager* stats;
    FieldObjectsManager* field;
    BallScript* ball;
    MatchAnnouncer* announcer;
    plat::PhysicsWorld* world;
    plat::Random& random;
    QuickMatchType kind;
    bool userAttacks;
    // Both plays may be replaced while the set-up runs, by an onside kick or by the computer's
    // special teams. Steps that need the final play must therefore run after
    // PickComputerSpecialTeams.
    PlayDataOff* play;
    PlayDataDef* defPlay;
    bool flip;
    bool audible;
    // These two flags describe the play as it was passed in and are not updated when the
    // computer's kickoff replaces it. Later steps go by pm.playType.
    bool isPunt = false;
    bool isKickoff = false;
    const FormationPositions* offForm = nullptr;
    const FormationPositionsDef* defForm = nullptr;
    // These point at the players manager's own arrays, chosen by who attacks, so that the later
    // steps can work by role and not by side.
    Team11* offence = nullptr;
    Team11* defence = nullptr;
    PlayerAI* qb = nullptr;
    PlayerAI* kicker = nullptr;
};

// A new set-up leaves no computer snap of an earlier one pending.
void ResetMatchFlags(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    mm.CancelComputerSnap();
    mm.EndTimeOut();
    mm.fumbleOccured = false;
    mm.measures = {};
    // Cleared before the play is looked at. AnnounceAndSpotThePlay and ComputerKicksOnside raise
    // it again, so this reset must stay ahead of them.
    mm.onsideKick = false;
    mm.forceQBScamble = false;
    mm.brokenTackles = 0;
    if (s.players.blockScript) s.players.blockScript->FreeAllSlots();
    // An audible comes without a clean-up in between, so the collision pairs switched off for the
    // first play are still in force and have to be reset here.
    if (s.audible) s.players.ResetPlayerCollisions();
}

// The announcement, the kick angle and the try's spot by the offensive play.
void AnnounceAndSpotThePlay(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    Plays& lib = s.lib;
    const PlayDataOff* play = s.play;
    // Plays are recognised by their address in the library, so an equal copy would not count as a
    // punt or a kickoff. A null offence, as before a computer kickoff, matches none of them.
    s.isPunt = play == &lib.spc_puntLeft || play == &lib.spc_puntRight || play == &lib.spc_puntProtect;
    s.isKickoff = play == &lib.spc_kickoffMid || play == &lib.spc_kickoffRight || play == &lib.spc_kickoffLeft;
    if (play == &lib.spc_fieldGoal) {
        if (mm.runningPat) {
            mm.ballOn = field::kTrySpot;
            mm.ballOnHash = 0.0f;
            // The ball sits 0.1 to the side of its hash, as it does in the clean-up. With the hash
            // just set to 0, that makes 0.1.
            PlaceBall(s.ball, 0.1f, field::kTrySpot);
        } else if (s.announcer) {
            s.announcer->PlayFgSelection();
        }
    } else if (s.isPunt) {
        if (s.announcer) s.announcer->PlayPuntSelection();
        mm.SetNormalKickAngle();
    } else if (play == &lib.spc_onsideKick) {
        mm.onsideKick = true;
        // The onside return replaces whichever defence was picked, a human's included.
        s.defPlay = &lib.dspc_kickRetOnside;
        mm.SetOnsideKickAngle();
        if (s.announcer) s.announcer->PlayOnsideKickSelection();
    } else if (s.isKickoff) {
        if (s.announcer) s.announcer->PlayKickoffSelection();
        mm.onsideKick = false;
        mm.SetNormalKickAngle();
    } else if (mm.runningPat) {
        if (s.announcer) s.announcer->PlayTwoPointConSel();
        // On a try, a play that is neither a field goal nor a kick is a go for two from its own
        // spot. ballOn has to change before PlaceThePlayers, which measures both teams' depths
        // from it.
        mm.ballOn = kTwoPointTrySpot;
        PlaceBall(s.ball, mm.ballOnHash + 0.1f, kTwoPointTrySpot);
    }
}

// Used when the kick is chosen after AnnounceAndSpotThePlay has already run, so the flag, the
// angle and the announcement are all repeated here.
void ComputerKicksOnside(PlaySetUp& s) {
    s.play = &s.lib.spc_onsideKick;
    s.mm.onsideKick = true;
    // The kick goes where the play says: an onside kick is kicked at the onside angle.
    s.mm.SetOnsideKickAngle();
    if (s.announcer) s.announcer->PlayOnsideKickSelection();
}

void PickComputerSpecialTeams(PlaySetUp& s) {
    if (s.kind == QuickMatchType::PlayerVsPlayer) return;
    MatchManager& mm = s.mm;
    Plays& lib = s.lib;
    // A late kickoff goes onside only if the kicking side is behind. In the fourth quarter with
    // under a minute left, a computer kicking at 14 to 20 tries it, while at 20 to 20 it kicks
    // normally.
    const bool late = mm.MinutesLeft() < 1 && mm.quarter == 4;
    if (s.userAttacks) {
        if (s.play == &lib.spc_fieldGoal) s.defPlay = &lib.dspc_fgBlock;
        else if (s.isPunt) s.defPlay = &lib.dspc_puntBlock;
        else if (s.play == &lib.spc_onsideKick) s.defPlay = &lib.dspc_kickRetOnside;
        else if (s.isKickoff) {
            if (s.kind == QuickMatchType::AIVsAI) {
                mm.onsideKick = false;
                if (mm.compScore > mm.userScore && late) ComputerKicksOnside(s);
                else s.defPlay = &lib.dspc_kickRetMid;
            } else {
                s.defPlay = s.random.Range(0, 2) == 0 ? &lib.dspc_kickRetMid : &lib.dspc_kickRetRight;
            }
        }
    } else if (s.defPlay == &lib.dspc_kickRetLeft || s.defPlay == &lib.dspc_kickRetMid ||
               s.defPlay == &lib.dspc_kickRetRight || s.defPlay == &lib.dspc_kickRetPinch) {
        // The user's choice of a return is what marks this down as a kickoff. The offence passed
        // in, which may be null, is replaced on either branch below.
        mm.onsideKick = false;
        if (mm.userScore > mm.compScore && late) {
            ComputerKicksOnside(s);
        } else {
            s.play = s.random.Range(0, 2) == 0 ? &lib.spc_kickoffMid : &lib.spc_kickoffRight;
            mm.SetNormalKickAngle();
            if (s.announcer) s.announcer->PlayKickoffSelection();
        }
    } else if (s.kind == QuickMatchType::AIVsAI) {
        if (s.play == &lib.spc_fieldGoal) s.defPlay = &lib.dspc_fgBlock;
        else if (s.isPunt) s.defPlay = &lib.dspc_puntBlock;
    }
}

// Both sides line up on the layouts of their plays; an audible keeps the players where they
// stand and the quarterback calls it.
void PlaceThePlayers(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    PlayersManager& players = s.players;
    if (s.audible) {
        if (mm.soundOn && mm.qbAudioScript) mm.qbAudioScript->playAudibleClip();
        return;
    }
    // The defence adjusts its layout to the offence's formation for runs and passes, whose codes
    // are below 3; against kicks it uses shift 0.
    const int shift = s.play->playType < 3 ? s.play->defFormShift : 0;
    const auto& xd = s.defForm->GetXLocations(shift);
    const auto& zd = s.defForm->GetZLocations(shift);
    const FormationPositions::StarterRows& userRows =
        s.userAttacks ? s.offForm->GetUserPlayers() : s.defForm->GetUserPlayers();
    const FormationPositions::StarterRows& compRows =
        s.userAttacks ? s.defForm->GetCompPlayers() : s.offForm->GetCompPlayers();
    // Mirroring turns the layout around the ball's hash, not around the middle of the field. With
    // the hash at 2, a layout x of 6 stands at 5, or at -1 when flipped.
    const float F = s.flip ? -1.0f : 1.0f;
    if (s.field) {
        plat::Object* los = s.field->lineOfScrimTrans ? s.field->lineOfScrimTrans.get() : s.field->lineOfScrimmage.get();
        if (los) los->SetPosition({0.0f, 0.02f, mm.ballOn});
    }
    mm.playTimer = 0;
    // Both teams are switched off first and then on again slot by slot, so the players from the
    // last play do not stay active in between.
    players.DeactivatePlayers();
    for (bool userSide : {true, false}) {
        Team11& team = userSide ? players.curUserScriptRef : players.curCompScriptRef;
        const TeamAttributes* roster = userSide ? players.userTeamAtt.get() : players.compTeamAtt.get();
        const FormationPositions::StarterRows& rows = userSide ? userRows : compRows;
        const bool attacking = userSide == s.userAttacks;
        for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
            PlayerAI* p = team[i].get();
            if (!p) continue;
            // The layout's row names the starter for this slot, and his ratings are copied into
            // the player object. Without a roster or rows the object keeps the ratings it had.
            if (roster && rows) TransferAttributes(*roster, (*rows)[i], *p);
            p->object()->SetActive(true);
            plat::Object* body = Body(*p);
            if (attacking) {
                // Layout units are half a field unit. With the ball on 20, an attacker at depth
                // -10 stands at 20 - 5 - 0.3 = 14.7 and a defender at depth 8 at 4 + 20 + 0.4 =
                // 24.4. The constants keep the two fronts 0.7 apart at depth 0.
                body->SetPosition({F * At(s.offForm->GetXLocations(), i) * 0.5f + mm.ballOnHash, 0.0f,
                                   mm.ballOn + At(s.offForm->GetZLocations(), i) * 0.5f - 0.3f});
                body->SetRotation(plat::Quaternion::Euler({0.0f, 0.0f, 0.0f}));
            } else {
                body->SetPosition({F * At(xd, i) * 0.5f + mm.ballOnHash, 0.0f,
                                   std::min(At(zd, i) * 0.5f + mm.ballOn + 0.4f, kDefenceDepthCap)});
                body->SetRotation(plat::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
            }
        }
    }
}

// The side's run and pass counters for the computer's play-calling.
void CountThePlayCall(PlaySetUp& s, bool run) {
    MatchStatsManager* stats = s.stats;
    KESTRUNE_GUARD(stats);
    const bool u = s.userAttacks;
    // A call lengthens its own streak and ends the other: run, run, pass leaves the run streak at
    // 0 and the pass streak at 1, while the totals stand at 2 and 1.
    int& conseqRun = u ? stats->conseqRunPlays : stats->compConseqRunPlays;
    int& conseqPass = u ? stats->conseqPassPlays : stats->compConseqPassPlays;
    int& total = run ? (u ? stats->totalRunPlays : stats->compTotalRunPlays)
                     : (u ? stats->totalPassPlays : stats->compTotalPassPlays);
    if (run) {
        ++conseqRun;
        conseqPass = 0;
    } else {
        conseqRun = 0;
        ++conseqPass;
    }
    ++total;
}

// A human's kick runs on the kicking meter, aimed as fast as the kicker's accuracy allows.
void ArmTheKickMeter(PlaySetUp& s) {
    const QuickMatchType kind = s.kind;
    // The user side's kick is a human's in both player modes, the other side's only when two
    // humans play. In coach mode and computer matches the meter stays off.
    const bool humanKicks = s.userAttacks ? (kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI)
                                          : kind == QuickMatchType::PlayerVsPlayer;
    if (humanKicks && s.mm.kickScript && s.kicker) {
        s.mm.kickScript->SetAimSpeed(s.kicker->kickingAccuracy);
        s.mm.kickScript->Activate();
    }
}

void SetUpRun(PlaySetUp& s) {
    PlayManager& pm = s.pm;
    pm.playType = PlayType::Run;
    CountThePlayCall(s, true);
    pm.handOffTargetIndex = s.play->rbIndex;
    const bool inRange = pm.handOffTargetIndex >= 0 && pm.handOffTargetIndex < PlayersManager::kSlots;
    // An index outside the eleven slots, such as -1, gives an empty target. The collision steps
    // here and in the clean-up accept that.
    pm.handOffTarget = inRange ? (*s.offence)[static_cast<size_t>(pm.handOffTargetIndex)] : plat::Ref<PlayerAI>();
    if (s.qb && s.qb->anim)
        s.qb->anim->SetInteger(HashIDs::Or(HashIDs::self.get(), &HashIDs::handoffDirection, "HandoffDirection"),
                               s.play->handoffType * (s.flip ? -1 : 1));
    // The runner and the quarterback must be able to overlap for the exchange. The clean-up finds
    // the pair again through pm.handOffTarget, so the target has to stay set until then.
    Ignore(s.world, Capsule(pm.handOffTarget.get()), Capsule(s.qb), true);
}

void SetUpPass(PlaySetUp& s) {
    s.pm.playType = PlayType::Pass;
    CountThePlayCall(s, false);
    const Team11& offence = *s.offence;
    // The players from slot 6 up run through their own team-mates, so that crossing routes and the
    // line do not block them.
    for (size_t r = 6; r < PlayersManager::kSlots; ++r)
        for (size_t k = 0; k < PlayersManager::kSlots; ++k)
            if (k != r) Ignore(s.world, Capsule(offence[r].get()), Capsule(offence[k].get()), true);
}

void SetUpFieldGoal(PlaySetUp& s) {
    s.pm.playType = PlayType::FG;
    PlayerAI* holder = s.qb;
    PlayerAI* snapper = (*s.offence)[2].get();
    if (holder) {
        plat::Object* b = Body(*holder);
        b->SetRotation(plat::Quaternion::Euler({0.0f, -45.0f, 0.0f}));
        // The holder lines up with the snapper sideways, using the same 0.1 offset as the ball,
        // and keeps the depth his layout gave him. Without a snapper his own x is used.
        const float x = snapper ? Body(*snapper)->position().x : b->position().x;
        b->SetPosition({x + 0.1f, 0.0f, b->position().z});
    }
    if (s.kicker) {
        plat::Object* b = Body(*s.kicker);
        b->SetRotation(plat::Quaternion::Euler({0.0f, 45.0f, 0.0f}));
        b->SetPosition(b->position() + plat::Vector3{0.33f, 0.0f, 0.33f});
    }
    ArmTheKickMeter(s);
    s.mm.SetNormalKickAngle();
}

void SetUpPunt(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    s.pm.playType = PlayType::Punt;
    // With the ball on 3 and a layout depth of -20, the kicker would stand at 3 - 10 - 0.3 = -7.3,
    // so he is moved to -4.5 on the ball's hash. With the ball on 20 he would be at 9.7 and stays
    // there.
    if (s.kicker && Body(*s.kicker)->position().z < kPuntDepth)
        Body(*s.kicker)->SetPosition({mm.ballOnHash, 0.0f, kPuntDepth});
    // A returner lined up beyond 43 is brought back to 43, or sent to 52 if the ball itself is
    // past 43, where standing at 43 would put him behind the line. With the ball on 20, a layout
    // depth of 60 gives 50.4 and becomes 43.
    if (PlayerAI* returner = (*s.defence)[kReturner].get(); returner && Body(*returner)->position().z > kReturnerNear)
        Body(*returner)->SetPosition({mm.ballOnHash, 0.0f, mm.ballOn > kReturnerNear ? kReturnerDeep : kReturnerNear});
    ArmTheKickMeter(s);
    mm.SetNormalKickAngle();
}

void SetUpKickoff(PlaySetUp& s) {
    s.pm.playType = PlayType::Kickoff;
    if (FieldObjectsManager* field = s.field) {
        // The clean-up shows both lines again after a kickoff, so a change here needs its match in
        // PutAwayTheTeeAndAids.
        if (field->firstDownLine) field->firstDownLine->SetActive(false);
        if (field->lineOfScrimmage) field->lineOfScrimmage->SetActive(false);
        field->SetBallOnTee();
    }
    if (s.kicker) Body(*s.kicker)->SetRotation(plat::Quaternion::Euler({0.0f, 45.0f, 0.0f}));
    // Unlike the field goal and the punt, the kick angle is left alone here. It was set when the
    // kick was chosen, and resetting it would turn an onside kick into a normal one.
    ArmTheKickMeter(s);
}

void SetUpThePlayKind(PlaySetUp& s) {
    // Each case sets pm.playType, which the collision, control and name steps read afterwards.
    // They must therefore run after this switch.
    switch (s.play->playType) {
        case 1: SetUpRun(s); break;
        case 2: SetUpPass(s); break;
        case 3: SetUpFieldGoal(s); break;
        case 4: SetUpPunt(s); break;
        case 5: SetUpKickoff(s); break;
        default: s.pm.engine().log.Write("set-up of a play without a known kind"); break;
    }
}

void AssignStancesAndRoutes(PlaySetUp& s) {
    PlayersManager& players = s.players;
    const int code = s.play->playType;
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        for (bool userSide : {true, false}) {
            PlayerAI* p = (userSide ? players.curUserScriptRef : players.curCompScriptRef)[i].get();
            // Each side takes its stances from the layout it lines up in: the offence's for the
            // attackers, the defence's for the others.
            const FormationPositions* own =
                (userSide == s.userAttacks) ? s.offForm : static_cast<const FormationPositions*>(s.defForm);
            if (p) p->SetPlayInfo(At(own->GetStances(), i), code);
        }
    }
    const int f = s.flip ? -1 : 1;
    Team11& offence = *s.offence;
    Team11& defence = *s.defence;
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        const int slot = static_cast<int>(i);
        // A slot without a route keeps just the stance and play code given above. Both teams get
        // the same mirroring sign, to match the way PlaceThePlayers mirrored their positions.
        if (offence[i] && i < s.play->routes.size() && s.play->routes[i]) offence[i]->SetupOffPlay(s.play->GetRoute(slot), f, slot);
        if (defence[i] && i < s.defPlay->routes.size() && s.defPlay->routes[i])
            defence[i]->SetupDefPlay(s.defPlay->GetRoute(slot), f, slot);
    }
}

void ResetForThePlay(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    PlayersManager& players = s.players;
    players.SetAllowShifts();
    mm.allowSnap = true;
    players.mouseDown = false;
    players.ballThrown = false;
    players.throwStarted = false;
    players.convergeOnBall = false;
    mm.turnover = false;
    mm.SetBallState(BallState::AtRest);
    // The clean-up left the ball at 0.8 of its size.
    if (s.ball) s.ball->Transform()->localScale = {1.0f, 1.0f, 1.0f};
    mm.playTimer = 0;
    s.pm.playOver = false;
    if (players.passCircle) players.passCircle->SetActive(false);
    if (s.hud) s.hud->SetRecieverButtons(false);
    if (players.passCircleTrans) players.passCircleTrans->SetPosition({0.0f, 0.15f, mm.ballOn + 5.0f});
    players.ResetIgnoreCollision();
}

// The ball passes through the offence, except the players the play gives it to.
void SetBallCollisions(PlaySetUp& s) {
    BallScript* ball = s.ball;
    KESTRUNE_GUARD(ball);
    if (!ball->ballCollider || !s.world) return;
    const PlayType playType = s.pm.playType;
    plat::Collider* b = ball->ballCollider.get();
    // The wide rule comes first and the exceptions after it, or they would be undone. On a run to
    // slot 7 all eleven are switched off, then 7 and the quarterback come back. On a pass just
    // slots 0 to 4 are switched off, so the receivers can catch.
    for (size_t i = 0; i < PlayersManager::kSlots; ++i)
        if (i < 5 || playType != PlayType::Pass) Ignore(s.world, b, Capsule((*s.offence)[i].get()), true);
    if (playType == PlayType::Punt) Ignore(s.world, b, Capsule(s.kicker), false);
    if (playType == PlayType::Run) Ignore(s.world, b, Capsule(s.pm.handOffTarget.get()), false);
    Ignore(s.world, b, Capsule(s.qb), false);
}

// The players the humans control, and the computer's wait to snap.
void ChooseControlledPlayers(PlaySetUp& s) {
    MatchManager& mm = s.mm;
    PlayersManager& players = s.players;
    const QuickMatchType kind = s.kind;
    const PlayType playType = s.pm.playType;
    // In these modes no human steers a player, so the user side's snaps are left to the computer
    // as well.
    const bool watching = kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
    if (s.userAttacks) {
        if (kind == QuickMatchType::PlayerVsPlayer)
            players.SetUserPlayerP2(playType == PlayType::Kickoff ? -1 : players.savedDefPlayerP2);
        else if (watching && !s.audible)
            mm.ArmComputerSnap();
    } else {
        // -1 means no controlled player. On other downs the user gets back the defender remembered
        // in savedDefPlayer.
        players.SetUserPlayer(playType == PlayType::Kickoff || watching ? -1 : players.savedDefPlayer);
        if (!s.audible && kind != QuickMatchType::PlayerVsPlayer) mm.ArmComputerSnap();
    }
}

void ShowTheKickersName(PlaySetUp& s) {
    MatchHud* hud = s.hud;
    const PlayType playType = s.pm.playType;
    KESTRUNE_GUARD(hud);
    if (playType != PlayType::FG && playType != PlayType::Kickoff) return;
    PlayersManager& players = s.players;
    if (s.userAttacks) {
        // The name goes to the text of the side that kicks. Against the computer, the clean-up
        // empties the second text again.
        if (hud->playerTxt && players.curUserScriptRef[kKicker]) hud->playerTxt->text = players.curUserScriptRef[kKicker]->playerName;
    } else if (hud->playerTxtP2 && players.curCompScriptRef[kKicker]) {
        hud->playerTxtP2->text = players.curCompScriptRef[kKicker]->playerName;
    }
}

}  // namespace

// The order matters: flags are reset, the plays settled, the teams placed, the play's kind set up,
// and then collisions and control follow from that kind. An audible runs the same steps but leaves
// the players where they stand.
void PlayManager::SetupPlay(PlayDataOff* play, PlayDataDef* defPlay, bool flip, bool audible) {
    MatchManager* mm = matchManager.get();
    PlayersManager* players = playersManager.get();
    Plays* lib = Plays::self.get();
    // The computer's kickoff is chosen below, so its offence may still be missing here.
    KESTRUNE_GUARD(mm && players && lib);
    // Without a defence nothing is touched, and the state of the match stays as it was.
    if (!defPlay) return;
    PlaySetUp s{*this,
                *mm,
                *players,
                *lib,
                matchUIManager ? matchUIManager.get() : mm->matchUIManager.get(),
                matchStatsManager ? matchStatsManager.get() : mm->matchStatsManager.get(),
                fieldObjectsManager ? fieldObjectsManager.get() : mm->fieldObjectsManager.get(),
                ballScript ? ballScript.get() : mm->ballScript.get(),
                mm->announcerScript.get(),
                engine().GetSystem<plat::PhysicsWorld>(),
                engine().Gameplay(),
                MatchManager::MatchKind(),
                mm->IsUserOnOffense(),
                play,
                defPlay,
                flip,
                audible};

    ResetMatchFlags(s);
    AnnounceAndSpotThePlay(s);
    // Needs the isPunt and isKickoff flags from the step before, and may still replace either
    // play.
    PickComputerSpecialTeams(s);
    // Plays come from the built-in library; a missing one is a fault of the caller.
    KESTRUNE_ASSERT(s.play, "a play set up without an offence");
    if (!s.play) return;
    // Recorded after the replacements, so these are the plays really run and not necessarily the
    // ones passed in.
    setUpOffPlay = s.play;
    setUpDefPlay = s.defPlay;
    // Read after a try has moved the ball to its spot.
    if (s.field) s.field->SetFieldGoalsActive(mm->ballOn >= 4.0f);

    s.offForm = s.play->GetFormation();
    s.defForm = s.defPlay->GetFormation();
    KESTRUNE_ASSERT(s.offForm && s.defForm, "a play without a layout");
    if (!s.offForm || !s.defForm) return;
    s.offence = s.userAttacks ? &players->curUserScriptRef : &players->curCompScriptRef;
    s.defence = s.userAttacks ? &players->curCompScriptRef : &players->curUserScriptRef;

    PlaceThePlayers(s);
    s.qb = (*s.offence)[kQuarterback].get();
    s.kicker = (*s.offence)[kKicker].get();
    SetUpThePlayKind(s);
    AssignStancesAndRoutes(s);
    ResetForThePlay(s);
    // The quarterback steps up under centre.
    if (IsRunOrPass(s.play->playType) && !audible && s.qb)
        Body(*s.qb)->SetPosition(Body(*s.qb)->position() + plat::Vector3{0.05f, 0.0f, 0.3f});
    // Relies on the hand-off target and the play type that SetUpThePlayKind stored, and on the
    // kicker and quarterback looked up before it.
    SetBallCollisions(s);
    ChooseControlledPlayers(s);
    ShowTheKickersName(s);
    // The quarterback signals the audible.
    if (audible && s.qb && s.qb->anim) {
        // The signal is drawn at random, so repeated audibles can look different.
        s.qb->anim->SetInteger(HashIDs::Or(HashIDs::self.get(), &HashIDs::audibleInt, "Audible"),
                               s.random.Range(1, 7));
        players->ResetAudible(s.qb->anim.get());
    }
}

}  // namespace kestrune
