// Forwarders from the match loops to the operations of other classes. A forwarder with an
// empty body waits for its operation: the comment names the work it comes with.
#include "match/MatchLoopCalls.h"

#include "input/ControllerManagerGame.h"
#include "input/ControllerNotificationCenter.h"
#include "input/UserManager.h"
#include "match/BallScript.h"
#include "match/HotRouteScript.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "players/HashIDs.h"
#include "players/PlayerAI.h"
#include "players/PlayersManager.h"
#include "ui/CameraMovement.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "ui/MatchUIManager.h"

namespace kestrune::loopcalls {

// Human steering and runner moves.
void MovePlayer1(PlayersManager& pm) { pm.MovePlayer1(); }
void MovePlayer2(PlayersManager& pm) { pm.MovePlayer2(); }
// Passing.
void MovePassCirclePreSnap(PlayersManager&, bool, bool, bool) {}
// Hand-offs and carrying poses.
void UpdateBallHolder(PlayersManager& pm) { pm.UpdateBallHolder(); }
// Controlled-player switching.
void SetClosestPlayer(PlayersManager& pm, int user) { pm.SetClosestPlayer(user); }
void SetClosestPlayer2(PlayersManager& pm, int user) { pm.SetClosestPlayer2(user); }
void SetUserPlayerIndex(PlayersManager& pm, bool userOnOffense) { pm.SetUserPlayerIndex(userOnOffense); }
// Per-frame pass input.
void UpdatePlayersForInput(PlayersManager& pm, bool userOnOffense, int playTimer) {
    pm.UpdatePlayersForInput(userOnOffense, playTimer);
}
// Pre-snap shifts and the computer's snap.
void UpdatePlayersShift(PlayersManager& pm, bool userOnOffense, HashIDs* hash) {
    if (hash) pm.UpdatePlayersShift(userOnOffense, *hash);
}
void AISnapBall(PlayersManager& pm) { pm.AISnapBall(); }
void CheckForBlitzers(PlayersManager& pm) { pm.CheckForBlitzers(); }
void SnapBall(MatchManager& mm, plat::Vector2 position) { mm.SnapBall(position); }
// The kick meter's stages.
void SetKickState(KickControlScript& kick, int state) { kick.SetKickState(state); }

// Users and bindings.
bool Action1WasPressed(int user) { return UserManager::instance && UserManager::instance->Action1WasPressed(user); }
// The match button map (pad play picks).
bool AllowPlaySelect() { return false; }
bool PlaySelectedWithController() { return ControllerManagerGame::playSelectedWithCont; }
// Hot routes.
bool SelectingHotRouteReceiver(MatchUIManager* hud) {
    return hud && hud->hotRouteScript && hud->hotRouteScript->selectingHTRec;
}

bool SpaceWentDown(MatchManager& mm) {
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    return input && input->keyboard().GetKeyDown("space");
}

plat::Vector2 PointerPosition(MatchManager& mm) {
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    return input ? input->pointer().position() : plat::Vector2{};
}

// Touch broadcast.
void Subscribe(MatchManager& mm, bool subscribe) {
    ControllerNotificationCenter* centre = ControllerNotificationCenter::instance.get();
    if (!centre) return;
    if (subscribe) centre->SubscribeToControllerNotification(&mm);
    else centre->UnsubscribeToControllerNotification(&mm);
}
// The camera's moves.
void CameraSetNewCamPos(CameraMovement& camera, float ballOn) { camera.SetNewCamPos(ballOn); }
void CameraBeginIntroPan(CameraMovement& camera) { camera.BeginIntroPan(); }
void CameraBeginHalfTimePan(CameraMovement& camera) { camera.BeginHalfTimePan(); }
// The matchup, player statistics and pause windows.
void InitWindows(GUIManager&) {}

// Name tags over the controlled players.
void SetKickerName(MatchUIManager&, bool) {}
void SetPlayerName(MatchUIManager&) {}
// Ball possession.
void SetBlockZone(PlayersManager& pm) { pm.SetBlockZone(); }
void EnableAllBlockers(PlayersManager& pm, int side) {
    pm.EnableAllBlockers(side == 1 ? pm.curUserScriptRef : pm.curCompScriptRef);
}
// Hand-offs.
void CheckForHandOffInit(PlayersManager& pm, HashIDs* hash) {
    if (hash) pm.CheckForHandOffInit(*hash);
}
// Passing.
void UsePassCircleToThrow(PlayersManager& pm) { pm.UsePassCircleToThrow(); }
void ExecuteThrow(PlayersManager& pm) { pm.ExecuteThrow(); }
// The ball's sounds.
void PlayBallSound(BallScript& ball, int i) { ball.PlayBallSound(i); }
// Catch types.
void ResetCatchTypes(PlayersManager& pm) { pm.ResetCatchTypes(); }
// Computer defence.
void DetectHandoff(PlayerAI& p) { p.detectHandoff(); }
void RunDefense(PlayerAI& p) { p.runDefense(); }
// Computer offence, ball carrier and quarterback.
void RunOffense(PlayerAI& p) { p.runOffense(); }
void RunOffenseBH(PlayerAI& p) { p.runOffenseBH(); }
// Block contests.
void CheckBlockZone(PlayerAI& p, plat::Vector3 carrier) { p.CheckBlockZone(carrier); }
// Touch tutorial hints.
void ShowPassingHint() {}
void ShowRunningHint() {}

// Play set-up (the picked plays).
std::string OffensivePlayName(const PlayManager&) { return {}; }
std::string DefensivePlayName(const PlayManager&) { return {}; }

}  // namespace kestrune::loopcalls
