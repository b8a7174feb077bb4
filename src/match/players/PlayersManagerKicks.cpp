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
#include "platform/core/Guard.h"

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

}  // namespace

void PlayersManager::ExecuteKick() {
    MatchManager* mm = matchManager.get();
    PlayManager* play = playManager.get();
    // Once per kick, during the play.
    KESTRUNE_GUARD(mm && play);
    if (!play->playActive || ballThrown) return;
    const bool userKicks = mm->IsUserOnOffense();
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool pvp = kind == QuickMatchType::PlayerVsPlayer;
    const bool oneHuman = pvp || kind == QuickMatchType::PlayerVsAI;
    const bool humanKicks = userKicks ? oneHuman : pvp;
    const PlayType type = play->playType;
    Side& k = OffenceList();
    Side& receivers = DefenceList();
    plat::Random& random = engine().Gameplay();
    const HashIDs* ids = mm->hash.get();
    KickControlScript* meter = mm->kickScript.get();

    // 1.
    if (FieldObjectsManager* field = fieldObjectsManager.get())
        field->ballOnTee = false;
    mm->SetBallState(BallState::Kicked);
    ballThrown = true;
    if (userKicks) possession::GiveControl(*this, false, -1);

    // 2. Power and lateral spot.
    const int kp = k[6] ? k[6]->kickingPower : 0;
    float power = 0.0f;
    float x = 0.0f;
    if (humanKicks) {
        const float meterPower = meter ? meter->GetKickPower() : 5.0f;
        power = (static_cast<float>(kp) + 2.0f * meterPower) / 3.0f;
        x = (meter ? meter->GetKickAngle() : 0.0f) * 10.0f + mm->ballOnHash;
    } else {
        const int r = random.Range(90 - mm->userDifficulty, 99);
        power = static_cast<float>(kp + r) * 0.5f;
        if (mm->ballOn > 38.0f) power -= static_cast<float>(plat::Mathf::RoundToInt(mm->ballOn / 1.5f));
        if (type == PlayType::FG) {
            const float f = static_cast<float>(mm->userDifficulty) / 20.0f;
            x = random.Range(-2.4f - f, 2.4f + f);
        } else {
            ResetIgnoreCollision();
            x = random.Range(-8.0f, 8.0f);
            if (mm->ballOn > 20.0f) {
                const int d = mm->DifficultyOffset(random);
                const int s = random.Range(0, 2);
                x = random.Range(-2.0f, 2.0f) + (s == 1 ? -11.0f : 11.0f);
                power -= (mm->ballOn - 20.0f) * 4.0f + static_cast<float>(d);
            }
        }
    }
    if (k[5] && k[5]->anim && ids) k[5]->anim->SetBool(ids->hasBallBool, false);
    if (!humanKicks) {
        if (MatchHud* ui = matchUIManager.get()) {
            if (ui->playerTxtP2) ui->playerTxtP2->text.clear();
            if (kind == QuickMatchType::PlayerVsAI && ui->playerTxt) ui->playerTxt->text.clear();
        }
    }

    // 3. Target.
    plat::Vector3 t;
    if (type == PlayType::FG) {
        if (mm->announcerScript) mm->announcerScript->PlayFgAttempt();
        t = plat::Vector3(x, 0.0f, mm->ballOn + power / 3.75f);
    } else if (type == PlayType::Kickoff) {
        if (mm->quarter == 1 && mm->userScore == 0 && mm->compScore == 0 && mm->announcerScript)
            mm->announcerScript->PlayFirstKickoff();
        if (mm->onsideKick) {
            t = plat::Vector3(power / 20.0f + 1.0f, 0.0f, mm->ballOn + 3.0f + power / 40.0f);
            ResetIgnoreCollision();
        } else {
            t = plat::Vector3(x, 0.0f, mm->ballOn + power / 3.0f);
        }
    } else {
        t = plat::Vector3(x, 0.0f, mm->ballOn + power / 3.75f);
    }

    // 4. The landing marker and the returner.
    const bool kickOrPunt = type == PlayType::Kickoff || type == PlayType::Punt;
    if (kickOrPunt) {
        if (mm->landingSpot) {
            mm->landingSpot->SetPosition(plat::Vector3(t.x, 0.01f, t.z));
            mm->landingSpot->SetActive(true);
        }
        PlayerAI* returner = receivers[9].get();
        const bool userReceives = !userKicks;
        if (returner && type == PlayType::Punt) {
            if (userReceives) {
                PlaceUnderPunt(*returner, t);
                if (oneHuman) possession::GiveControl(*this, false, 9);
            } else if (pvp) {
                PlaceUnderPunt(*returner, t);
                possession::GiveControl(*this, true, 9);
            }
        }
        if (returner && type == PlayType::Kickoff && !mm->onsideKick) {
            if (userReceives) {
                if (oneHuman) {
                    if (returner->trans) returner->trans->SetPosition(t);
                    possession::GiveControl(*this, false, 9);
                } else {
                    returner->target = t;
                }
            } else if (pvp) {
                if (returner->trans) returner->trans->SetPosition(t);
                possession::GiveControl(*this, true, 9);
            } else {
                returner->target = t;
            }
        }
    }

    // 5.
    if (PlayerAI* kicker = k[6].get()) {
        if (kicker->trans) kicker->trans->SetRotation(plat::Quaternion::Euler(0.0f, 25.0f, 0.0f));
        if (!userKicks && !pvp && kicker->circle) kicker->circle->SetActive(false);
    }

    // 6. The kicker never touches his own kick: the ball leaves from inside his reach, and the
    // collisions enabled again above would hand it straight back to him.
    if (auto* world = engine().GetSystem<plat::PhysicsWorld>()) {
        BallScript* b = ballScript.get();
        if (b && b->ballCollider && k[6] && k[6]->capCollider)
            world->IgnoreCollision(b->ballCollider.get(), k[6]->capCollider.get(), true);
    }
    ballHolder = nullptr;
    ballHolderScript = nullptr;
    if (BallScript* ball = ballScript.get()) ball->kickBall(t);
    if (meter) meter->Deactivate();

    // 7. Coverage runs to the landing depth (onto the spot for an onside kick).
    if (kickOrPunt) {
        passDestination = t;
        for (const plat::Ref<PlayerAI>& p : k) {
            if (!p) continue;
            if (mm->onsideKick)
                p->target = t;
            else if (p->trans)
                p->target = plat::Vector3(p->trans->position().x, 0.0f, t.z);
        }
    }
}

}  // namespace kestrune
