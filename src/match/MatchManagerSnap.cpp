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

// The offence's receivers on routes, five at most, left to right by world x (on equal x the
// later one moves first). Returns how many were filled.
size_t ReceiversLeftToRight(const PlayersManager& players, bool userAttacks,
                            std::array<PlayerAI*, kReceiverButtons>& recs) {
    size_t filled = 0;
    const auto& offence = userAttacks ? players.curUserScriptRef : players.curCompScriptRef;
    for (const auto& p : offence)
        if (p && filled < kReceiverButtons && IsReceiver(*p)) recs[filled++] = p.get();
    for (size_t b = 0; b + 1 < filled; ++b) {
        size_t best = b;
        for (size_t k = b; k < filled; ++k)
            if (PositionOf(*recs[k]).x <= PositionOf(*recs[best]).x) best = k;
        std::swap(recs[b], recs[best]);
    }
    return filled;
}

// Five buttons at most, filled afresh at every snap, each over its receiver facing the camera;
// only filled buttons are shown. Returns how many are.
size_t ArmReceiverButtons(const MatchManager& mm, const PlayersManager& players, MatchHud& hud, bool userAttacks) {
    std::array<PlayerAI*, kReceiverButtons> recs{};
    const size_t filled = ReceiversLeftToRight(players, userAttacks, recs);
    const MatchCamera* cam = mm.cameraScript.get();
    const float yaw = cam ? cam->GetYRotation() : 0.0f;
    const float pitch = cam ? cam->GetXRotation() : 0.0f;
    for (size_t b = 0; b < hud.receiverButtons.size(); ++b) {
        ReceiverButton* button = hud.receiverButtons[b].get();
        if (!button) continue;
        button->assignedRec = b < filled ? recs[b] : nullptr;
        if (b >= filled) continue;
        plat::Object* t = button->trans ? button->trans.get() : button->object();
        t->SetRotation(plat::Quaternion::Euler({0.0f, yaw, 0.0f}));
        t->SetPosition(PositionOf(*recs[b]) + plat::Vector3{0.0f, 1.4f, 0.0f});
        t->localRotation = plat::Quaternion::Euler({pitch, 0.0f, 0.0f});
        button->object()->SetActive(true);
    }
    return filled;
}

// The aiming circle starts on the field under the pointer (where no pad aims it).
void ShowPassCircle(const MatchManager& mm, PlayersManager& players, plat::Vector2 inputPosition) {
    plat::Object* circle = players.passCircleTrans ? players.passCircleTrans.get() : players.passCircle.get();
    if (!circle) return;
    const plat::PhysicsWorld* world = mm.engine().GetSystem<plat::PhysicsWorld>();
    if (!MatchPadState::usingController && world && plat::Camera::main()) {
        const plat::Ray ray = plat::Camera::main()->ScreenPointToRay(inputPosition);
        plat::RaycastHit hit;
        if (world->Raycast(ray.origin, ray.direction, hit, kPassCircleRay, kPassCircleLayers))
            circle->SetPosition({hit.point.x, 0.15f, hit.point.z});
    }
    circle->localScale = {1.0f, 0.0125f, 1.0f};
    circle->SetActive(true);
    if (players.passCircle) players.passCircle->SetActive(true);
}

// Pass aids for the human who throws: receiver buttons or the aiming circle. Returns how many
// receiver buttons are shown.
size_t ArmPassAids(const MatchManager& mm, QuickMatchType kind, PlayersManager* players, MatchHud* hud,
                   bool userAttacks, plat::Vector2 inputPosition) {
    bool humanThrows = false;
    bool buttonMode = false;
    if (kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI) {
        if (userAttacks) {
            humanThrows = true;
            buttonMode = mm.buttonPassing;
        } else if (kind == QuickMatchType::PlayerVsPlayer) {
            humanThrows = true;
            buttonMode = mm.buttonPassingP2;
        }
    }
    if (!humanThrows || !players || !hud) return 0;
    if (buttonMode) return ArmReceiverButtons(mm, *players, *hud, userAttacks);
    ShowPassCircle(mm, *players, inputPosition);
    return 0;
}

// A human on the receiving side steers the returner.
void GiveReturnerToHuman(PlayersManager& players, QuickMatchType kind, bool userAttacks) {
    const bool humanReceives = kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI;
    if (humanReceives && !userAttacks) players.SetUserPlayer(9);
    else if (kind == QuickMatchType::PlayerVsPlayer) players.SetUserPlayerP2(9);
}

// Defenders in coverage pass through each other, and route runners through defenders.
void LetCoverageThrough(plat::PhysicsWorld& world, const PlayersManager& players, bool userAttacks) {
    const auto& offence = userAttacks ? players.curUserScriptRef : players.curCompScriptRef;
    const auto& defence = userAttacks ? players.curCompScriptRef : players.curUserScriptRef;
    for (size_t i = 0; i < PlayersManager::kSlots; ++i)
        for (size_t j = 0; j < PlayersManager::kSlots; ++j) {
            if (i == j || !defence[i] || !defence[j]) continue;
            if (defence[i]->defType <= 2 && defence[j]->defType <= 2 && Capsule(defence[i]) && Capsule(defence[j]))
                world.IgnoreCollision(Capsule(defence[i]), Capsule(defence[j]));
        }
    for (size_t i = 6; i < PlayersManager::kSlots; ++i) {
        if (!offence[i] || offence[i]->blockType != 0 || !Capsule(offence[i])) continue;
        for (const auto& d : defence)
            if (Capsule(d)) world.IgnoreCollision(Capsule(offence[i]), Capsule(d));
    }
}

void HideButtonsButArmedReceivers(MatchHud& hud, size_t buttonsShown) {
    hud.HideOnScreenButtons();
    // That hide takes the receiver buttons too; the ones just armed for this play stay.
    for (size_t b = 0; b < buttonsShown && b < hud.receiverButtons.size(); ++b)
        if (hud.receiverButtons[b]) hud.receiverButtons[b]->object()->SetActive(true);
}

void MakePlayLive(PlayManager* pm, PlayersManager* players) {
    if (pm) pm->playActive = true;
    if (players)
        for (size_t i = 0; i < PlayersManager::kSlots; ++i)
            for (const auto& p : {players->curUserScriptRef[i], players->curCompScriptRef[i]})
                if (p) p->setPlayActive(true);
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
            mobileControllerManager ? mobileControllerManager.get() : MobileControllerManager::instance.get();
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
    const size_t buttonsShown =
        type == PlayType::Pass ? ArmPassAids(*this, kind, players, hud, userAttacks, inputPosition) : 0;
    if (type == PlayType::Kickoff && players) GiveReturnerToHuman(*players, kind, userAttacks);
    if (!watching)
        if (auto* input = engine().GetSystem<plat::InputSystem>()) input->pointer().cursorVisible = false;
    if (type == PlayType::Pass && players)
        if (auto* world = engine().GetSystem<plat::PhysicsWorld>()) LetCoverageThrough(*world, *players, userAttacks);
    if (hud) HideButtonsButArmedReceivers(*hud, buttonsShown);
    MakePlayLive(pm, players);
    if (type != PlayType::Kickoff)
        if (BallScript* ball = ballScript ? ballScript.get() : BallScript::self.get()) ball->snapBall();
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
