// The release of every kick: kickoffs, onside kicks, punts and field goals.
#include <cmath>

#include "data/PersistentData.h"
#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/players/PossessionHooks.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchHud.h"

namespace kestrune {

namespace {

constexpr float kPuntReturnDepth = 43.1f;

// A punt returner stands just past the landing spot, never deeper than 43.1, facing the kick.
void PlaceUnderPunt(PlayerAI& returner, plat::Vector3 t) {
    possession::LeaveBlock(returner);
    if (!returner.trans) return;
    const plat::Vector3 spot = t.z >= kPuntReturnDepth ? plat::Vector3(t.x, 0.0f, kPuntReturnDepth)
                                                        : t + plat::Vector3(0.0f, 0.0f, 0.1f);
    returner.trans->SetPosition(spot);
    returner.trans->SetRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}


// How hard and where across the field a kick goes.
struct KickAim {
    float power = 0.0f;
    float x = 0.0f;
};

// A human kicks by the meter: two thirds its power, one third the kicker's.
KickAim AimByMeter(const MatchManager& mm, const KickControlScript* meter, int kickerPower) {
    KickAim aim;
    const float meterPower = meter ? meter->GetKickPower() : 5.0f;
    aim.power = (static_cast<float>(kickerPower) + 2.0f * meterPower) / 3.0f;
    aim.x = (meter ? meter->GetKickAngle() : 0.0f) * 10.0f + mm.ballOnHash;
    return aim;
}

// The computer's kick: a roll on its difficulty, shorter from deep; field goals spread by the
// difficulty, and a punt from near midfield aims for a coffin corner.
KickAim AimForComputer(PlayersManager& pm, const MatchManager& mm, plat::Random& random, PlayType type,
                       int kickerPower) {
    KickAim aim;
    const int r = random.Range(90 - mm.userDifficulty, 99);
    aim.power = static_cast<float>(kickerPower + r) * 0.5f;
    if (mm.ballOn > 38.0f) aim.power -= static_cast<float>(plat::Mathf::RoundToInt(mm.ballOn / 1.5f));
    if (type == PlayType::FG) {
        const float f = static_cast<float>(mm.userDifficulty) / 20.0f;
        aim.x = random.Range(-2.4f - f, 2.4f + f);
        return aim;
    }
    pm.ResetIgnoreCollision();
    aim.x = random.Range(-8.0f, 8.0f);
    if (mm.ballOn > 20.0f) {
        const int d = mm.DifficultyOffset(random);
        const int s = random.Range(0, 2);
        aim.x = random.Range(-2.0f, 2.0f) + (s == 1 ? -11.0f : 11.0f);
        aim.power -= (mm.ballOn - 20.0f) * 4.0f + static_cast<float>(d);
    }
    return aim;
}

void ClearKickerNames(PlayersManager& pm, QuickMatchType kind) {
    MatchHud* ui = pm.matchUIManager ? pm.matchUIManager.get() : MatchHud::instance.get();
    if (!ui) return;
    if (ui->playerTxtP2) ui->playerTxtP2->text.clear();
    if (kind == QuickMatchType::PlayerVsAI && ui->playerTxt) ui->playerTxt->text.clear();
}

// Where the kick comes down, with the announcer's call for a field goal or the opening kickoff.
plat::Vector3 KickTarget(PlayersManager& pm, const MatchManager& mm, PlayType type, KickAim aim) {
    if (type == PlayType::FG) {
        if (mm.announcerScript) mm.announcerScript->PlayFgAttempt();
        return plat::Vector3(aim.x, 0.0f, mm.ballOn + aim.power / 3.75f);
    }
    if (type != PlayType::Kickoff) return plat::Vector3(aim.x, 0.0f, mm.ballOn + aim.power / 3.75f);
    if (mm.quarter == 1 && mm.userScore == 0 && mm.compScore == 0 && mm.announcerScript)
        mm.announcerScript->PlayFirstKickoff();
    if (!mm.onsideKick) return plat::Vector3(aim.x, 0.0f, mm.ballOn + aim.power / 3.0f);
    const plat::Vector3 t(aim.power / 20.0f + 1.0f, 0.0f, mm.ballOn + 3.0f + aim.power / 40.0f);
    pm.ResetIgnoreCollision();
    return t;
}

// Who receives: a human's returner waits at the spot and takes the controls, the computer's
// runs there.
void PlaceReturner(PlayersManager& pm, const MatchManager& mm, PlayerAI* returner, PlayType type, plat::Vector3 t,
                   bool userKicks, bool oneHuman, bool pvp) {
    if (!returner) return;
    const bool userReceives = !userKicks;
    if (type == PlayType::Punt) {
        if (userReceives) {
            PlaceUnderPunt(*returner, t);
            if (oneHuman) possession::GiveControl(pm, false, 9);
        } else if (pvp) {
            PlaceUnderPunt(*returner, t);
            possession::GiveControl(pm, true, 9);
        }
    }
    if (type != PlayType::Kickoff || mm.onsideKick) return;
    if (userReceives) {
        if (oneHuman) {
            if (returner->trans) returner->trans->SetPosition(t);
            possession::GiveControl(pm, false, 9);
        } else {
            returner->target = t;
        }
    } else if (pvp) {
        if (returner->trans) returner->trans->SetPosition(t);
        possession::GiveControl(pm, true, 9);
    } else {
        returner->target = t;
    }
}

void ShowLandingSpot(const MatchManager& mm, plat::Vector3 t) {
    if (!mm.landingSpot) return;
    mm.landingSpot->SetPosition(plat::Vector3(t.x, 0.01f, t.z));
    mm.landingSpot->SetActive(true);
}

void TurnKickerAfterKick(PlayerAI* kicker, bool userKicks, bool pvp) {
    if (!kicker) return;
    if (kicker->trans) kicker->trans->SetRotation(plat::Quaternion::Euler(0.0f, 25.0f, 0.0f));
    if (!userKicks && !pvp && kicker->circle) kicker->circle->SetActive(false);
}

void KickTheBall(PlayersManager& pm, const PlayersManager::Side& k, plat::Vector3 t) {
    // The kicker never touches his own kick: the ball leaves from inside his reach, and the
    // collisions enabled again above would hand it straight back to him.
    if (auto* world = pm.engine().GetSystem<plat::PhysicsWorld>()) {
        BallScript* b = pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
        if (b && b->ballCollider && k[6] && k[6]->capCollider)
            world->IgnoreCollision(b->ballCollider.get(), k[6]->capCollider.get(), true);
    }
    pm.ballHolder = nullptr;
    pm.ballHolderScript = nullptr;
    if (BallScript* ball = pm.ballScript ? pm.ballScript.get() : BallScript::self.get()) ball->kickBall(t);
}

// Coverage runs to the landing depth (onto the spot for an onside kick).
void SendCoverage(PlayersManager& pm, const MatchManager& mm, const PlayersManager::Side& k, plat::Vector3 t) {
    pm.passDestination = t;
    for (const plat::Ref<PlayerAI>& p : k) {
        if (!p) continue;
        if (mm.onsideKick)
            p->target = t;
        else if (p->trans)
            p->target = plat::Vector3(p->trans->position().x, 0.0f, t.z);
    }
}

}  // namespace

void PlayersManager::ExecuteKick() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    PlayManager* play = playManager ? playManager.get() : PlayManager::instance.get();
    // Once per kick, during the play.
    if (!mm || !play || !play->playActive || ballThrown) return;
    const bool userKicks = mm->IsUserOnOffense();
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool pvp = kind == QuickMatchType::PlayerVsPlayer;
    const bool oneHuman = pvp || kind == QuickMatchType::PlayerVsAI;
    const bool humanKicks = userKicks ? oneHuman : pvp;
    const PlayType type = play->playType;
    Side& k = OffenceList();
    Side& receivers = DefenceList();
    plat::Random& random = engine().Gameplay();
    const HashIDs* ids = mm->hash ? mm->hash.get() : HashIDs::self.get();
    KickControlScript* meter = mm->kickScript.get();

    if (FieldObjectsManager* field = fieldObjectsManager ? fieldObjectsManager.get() : FieldObjectsManager::instance.get())
        field->ballOnTee = false;
    mm->SetBallState(BallState::Kicked);
    ballThrown = true;
    if (userKicks) possession::GiveControl(*this, false, -1);

    const int kp = k[6] ? k[6]->kickingPower : 0;
    const KickAim aim = humanKicks ? AimByMeter(*mm, meter, kp) : AimForComputer(*this, *mm, random, type, kp);
    if (k[5] && k[5]->anim && ids) k[5]->anim->SetBool(ids->hasBallBool, false);
    if (!humanKicks) ClearKickerNames(*this, kind);
    const plat::Vector3 t = KickTarget(*this, *mm, type, aim);
    const bool kickOrPunt = type == PlayType::Kickoff || type == PlayType::Punt;
    if (kickOrPunt) {
        ShowLandingSpot(*mm, t);
        PlaceReturner(*this, *mm, receivers[9].get(), type, t, userKicks, oneHuman, pvp);
    }
    TurnKickerAfterKick(k[6].get(), userKicks, pvp);
    KickTheBall(*this, k, t);
    if (meter) meter->Deactivate();
    if (kickOrPunt) SendCoverage(*this, *mm, k, t);
}

}  // namespace kestrune
