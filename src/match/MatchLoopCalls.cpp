// Forwarders from the match loops to the operations of other classes. A forwarder with an
// empty body waits for its operation: the comment names the work it comes with.
#include "match/MatchLoopCalls.h"

#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "players/PlayersManager.h"

namespace kestrune::loopcalls {

// Human steering and runner moves.
void MovePlayer1(PlayersManager&) {}
void MovePlayer2(PlayersManager&) {}
// Passing.
void MovePassCirclePreSnap(PlayersManager&, bool, bool, bool) {}
// Hand-offs and carrying poses.
void UpdateBallHolder(PlayersManager&) {}
// Controlled-player switching.
void SetClosestPlayer(PlayersManager&, int) {}
void SetClosestPlayer2(PlayersManager&, int) {}
void SetUserPlayerIndex(PlayersManager&, bool) {}
// Per-frame pass input.
void UpdatePlayersForInput(PlayersManager&, bool, int) {}
// Pre-snap shifts and the computer's snap.
void UpdatePlayersShift(PlayersManager&, bool, HashIDs*) {}
void AISnapBall(PlayersManager& pm) { pm.AISnapBall(); }
void CheckForBlitzers(PlayersManager&) {}
void SnapBall(MatchManager& mm, plat::Vector2 position) { mm.SnapBall(position); }
// The kick meter's stages.
void SetKickState(KickControlScript&, int) {}

// Users and bindings.
bool Action1WasPressed(int) { return false; }
bool AllowPlaySelect() { return false; }
bool PlaySelectedWithController() { return false; }
// Hot routes.
bool SelectingHotRouteReceiver(MatchUIManager*) { return false; }

bool SpaceWentDown(MatchManager& mm) {
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    return input && input->keyboard().GetKeyDown("space");
}

plat::Vector2 PointerPosition(MatchManager& mm) {
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    return input ? input->pointer().position() : plat::Vector2{};
}

// Touch broadcast.
void Subscribe(MatchManager&, bool) {}
// The camera's moves.
void CameraSetNewCamPos(CameraMovement&, float) {}
void CameraBeginIntroPan(CameraMovement&) {}
void CameraBeginHalfTimePan(CameraMovement&) {}
// The matchup, player statistics and pause windows.
void InitWindows(GUIManager&) {}

// Name tags over the controlled players.
void SetKickerName(MatchUIManager&, bool) {}
void SetPlayerName(MatchUIManager&) {}
// Ball possession.
void SetBlockZone(PlayersManager&) {}
void EnableAllBlockers(PlayersManager&, int) {}
// Hand-offs.
void CheckForHandOffInit(PlayersManager&, HashIDs*) {}
// Passing.
void UsePassCircleToThrow(PlayersManager&) {}
void ExecuteThrow(PlayersManager&) {}
// The ball's sounds.
void PlayBallSound(BallScript&, int) {}
// Catch types.
void ResetCatchTypes(PlayersManager&) {}
// Computer defence.
void DetectHandoff(PlayerAI&) {}
void RunDefense(PlayerAI&) {}
// Computer offence, ball carrier and quarterback.
void RunOffense(PlayerAI&) {}
void RunOffenseBH(PlayerAI&) {}
// Block contests.
void CheckBlockZone(PlayerAI&, plat::Vector3) {}
// Touch tutorial hints.
void ShowPassingHint() {}
void ShowRunningHint() {}

// Play set-up (the picked plays).
std::string OffensivePlayName(const PlayManager&) { return {}; }
std::string DefensivePlayName(const PlayManager&) { return {}; }

}  // namespace kestrune::loopcalls
