// The snap: a set-up play becomes live. Also the computer's snap, which waits and then snaps
// for an offence nobody steers; exactly one such wait is pending at a time.
#include <algorithm>
#include <array>

#include "input/PadMode.h"
#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/MatchSounds.h"

namespace kestrune {

namespace {

constexpr float kSnapWaitMin = 3.0f;
constexpr float kSnapWaitMax = 4.5f;
constexpr float kPassCircleRay = 1000.0f;
constexpr int kPassCircleLayers = -10;  // every layer but 0 and 3
constexpr size_t kReceiverButtons = 5;

bool IsReceiver(const PlayerAI& p) {
    return p.blockType == 0 && (p.position == "WR" || p.position == "RB" || p.position == "TE");
}

plat::Vector3 PositionOf(const PlayerAI& p) { return (p.trans ? p.trans.get() : p.object())->position(); }

plat::Collider* Capsule(const plat::Ref<PlayerAI>& p) { return p && p->capCollider ? p->capCollider.get() : nullptr; }

bool SelectingHotRouteReceiver(const MatchHud* hud) {
    return hud && hud->SelectingHotRouteReceiver();
}

}  // namespace

void MatchManager::SnapBallWithButton() { SnapBall({1.0f, 1.0f}); }

void MatchManager::SnapBall(plat::Vector2 inputPosition) {
    const QuickMatchType kind = MatchKind();
    const bool watching = kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    MatchHud* hud = matchUIManager.get();
    const PlayType type = pm ? pm->playType : PlayType::Run;
    const bool userAttacks = IsUserOnOffense();

    if (!watching) {
        MobileControllerManager* mcm =
            mobileControllerManager.get();
        if (mcm) mcm->ShowOnScreenControls(true);
    }
    if (MatchWindows* gui = MatchWindows::self.get(); gui && MatchWindows::Shown(gui->formationSubs)) gui->HideFormationSubs();
    if (soundOn && type != PlayType::Kickoff && qbAudioScript) qbAudioScript->playSnapClip();
    if (players) players->allowShifts = false;
    checkForEnd = false;
    // A kickoff's clock starts at the catch; tries are untimed.
    if (!runningPat && type != PlayType::Kickoff) runClock = true;
    if (hud && hud->ins1) hud->ins1->SetActive(false);
    if (players) players->ResetShifts(userAttacks);

    if (type == PlayType::Pass && (!userAttacks || watching)) StartRoutine(ForceQBToScramble());

    // Pass aids for the human who throws.
    bool humanThrows = false;
    bool buttonMode = false;
    size_t buttonsShown = 0;
    if (type == PlayType::Pass && (kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI)) {
        if (userAttacks) {
            humanThrows = true;
            buttonMode = buttonPassing;
        } else if (kind == QuickMatchType::PlayerVsPlayer) {
            humanThrows = true;
            buttonMode = buttonPassingP2;
        }
    }
    if (humanThrows && players && hud) {
        if (buttonMode) {
            // Five buttons at most, filled afresh at every snap; only filled buttons are shown.
            std::array<PlayerAI*, kReceiverButtons> recs{};
            size_t filled = 0;
            const auto& offence = userAttacks ? players->curUserScriptRef : players->curCompScriptRef;
            for (const auto& p : offence)
                if (p && filled < kReceiverButtons && IsReceiver(*p)) recs[filled++] = p.get();
            // Left to right by world x; on equal x the later one moves first.
            for (size_t b = 0; b + 1 < filled; ++b) {
                size_t best = b;
                for (size_t k = b; k < filled; ++k)
                    if (PositionOf(*recs[k]).x <= PositionOf(*recs[best]).x) best = k;
                std::swap(recs[b], recs[best]);
            }
            const MatchCamera* cam = cameraScript.get();
            const float yaw = cam ? cam->GetYRotation() : 0.0f;
            const float pitch = cam ? cam->GetXRotation() : 0.0f;
            for (size_t b = 0; b < hud->receiverButtons.size(); ++b) {
                ReceiverButton* button = hud->receiverButtons[b].get();
                if (!button) continue;
                button->assignedRec = b < filled ? recs[b] : nullptr;
                if (b >= filled) continue;
                plat::Object* t = button->trans ? button->trans.get() : button->object();
                t->SetRotation(plat::Quaternion::Euler({0.0f, yaw, 0.0f}));
                t->SetPosition(PositionOf(*recs[b]) + plat::Vector3{0.0f, 1.4f, 0.0f});
                t->localRotation = plat::Quaternion::Euler({pitch, 0.0f, 0.0f});
                button->object()->SetActive(true);
            }
            buttonsShown = filled;
        } else {
            plat::Object* circle = players->passCircleTrans ? players->passCircleTrans.get() : players->passCircle.get();
            if (circle) {
                const plat::PhysicsWorld* world = engine().GetSystem<plat::PhysicsWorld>();
                if (!MatchPadState::usingController && world && plat::Camera::main()) {
                    const plat::Ray ray = plat::Camera::main()->ScreenPointToRay(inputPosition);
                    plat::RaycastHit hit;
                    if (world->Raycast(ray.origin, ray.direction, hit, kPassCircleRay, kPassCircleLayers))
                        circle->SetPosition({hit.point.x, 0.15f, hit.point.z});
                }
                circle->localScale = {1.0f, 0.0125f, 1.0f};
                circle->SetActive(true);
                if (players->passCircle) players->passCircle->SetActive(true);
            }
        }
    }

    if (type == PlayType::Kickoff && players) {
        const bool humanReceives = kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI;
        if (humanReceives && !userAttacks) players->SetUserPlayer(9);
        else if (kind == QuickMatchType::PlayerVsPlayer) players->SetUserPlayerP2(9);
    }

    if (!watching)
        if (auto* input = engine().GetSystem<plat::InputSystem>()) input->pointer().cursorVisible = false;

    if (type == PlayType::Pass && players) {
        if (auto* world = engine().GetSystem<plat::PhysicsWorld>()) {
            const auto& offence = userAttacks ? players->curUserScriptRef : players->curCompScriptRef;
            const auto& defence = userAttacks ? players->curCompScriptRef : players->curUserScriptRef;
            // Defenders in coverage pass through each other, and route runners through defenders.
            for (size_t i = 0; i < PlayersManager::kSlots; ++i)
                for (size_t j = 0; j < PlayersManager::kSlots; ++j) {
                    if (i == j || !defence[i] || !defence[j]) continue;
                    if (defence[i]->defType <= 2 && defence[j]->defType <= 2 && Capsule(defence[i]) && Capsule(defence[j]))
                        world->IgnoreCollision(Capsule(defence[i]), Capsule(defence[j]));
                }
            for (size_t i = 6; i < PlayersManager::kSlots; ++i) {
                if (!offence[i] || offence[i]->blockType != 0 || !Capsule(offence[i])) continue;
                for (const auto& d : defence)
                    if (Capsule(d)) world->IgnoreCollision(Capsule(offence[i]), Capsule(d));
            }
        }
    }

    if (hud) {
        hud->HideOnScreenButtons();
        // That hide takes the receiver buttons too; the ones just armed for this play stay.
        for (size_t b = 0; b < buttonsShown && b < hud->receiverButtons.size(); ++b)
            if (hud->receiverButtons[b]) hud->receiverButtons[b]->object()->SetActive(true);
    }
    if (pm) pm->playActive = true;
    if (players)
        for (size_t i = 0; i < PlayersManager::kSlots; ++i)
            for (const auto& p : {players->curUserScriptRef[i], players->curCompScriptRef[i]})
                if (p) p->setPlayActive(true);
    if (type != PlayType::Kickoff)
        if (BallScript* ball = ballScript.get()) ball->snapBall();
    allowSnap = false;
}

void MatchManager::ArmComputerSnap() {
    CancelComputerSnap();
    computerSnap = StartRoutine(ComputerSnapWait());
}

void MatchManager::CancelComputerSnap() {
    if (computerSnap.running()) StopRoutine(computerSnap);
    computerSnap = {};
}

plat::Routine MatchManager::ComputerSnapWait() {
    for (;;) {
        const float wait = engine().Gameplay().Range(kSnapWaitMin, kSnapWaitMax);
        co_await plat::WaitGame(wait);
        // A timeout called during the wait takes the snap away; the next set-up arms a new one.
        if (timeoutCalled || timeoutCalledP2) co_return;
        if (!allowSnap || SelectingHotRouteReceiver(matchUIManager.get())) continue;
        if (MatchWindows* gui = MatchWindows::self.get(); gui && MatchWindows::Shown(gui->pauseWindow)) continue;
        if (playersManager) playersManager->savedDefPlayer = playersManager->userPlayerIndex;
        plat::Vector2 pointer{};
        if (auto* input = engine().GetSystem<plat::InputSystem>()) pointer = input->pointer().position();
        // The handle ends with this routine; clear it first so the snap sees nothing pending.
        computerSnap = {};
        SnapBall(pointer);
        co_return;
    }
}

}  // namespace kestrune
