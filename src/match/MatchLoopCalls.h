#pragma once
// The operations of the players, the ball, the kick meter, the camera and the human input that
// the match's frame and step loops call, gathered in one place. The loops call only these
// forwarders, so the loops stay whole while the players' and the ball's work arrives: a
// forwarder whose operation does not exist yet does nothing (its body says what it waits for).
// Everything runs on the main thread, inside MatchManager's callbacks.
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace kestrune {

class BallScript;
class MatchCamera;
class MatchWindows;
class HashIDs;
class KickControlScript;
class MatchManager;
class MatchHud;
class PlayManager;
class PlayerAI;
class PlayersManager;

namespace loopcalls {

// ---- frame loop ----
void MovePlayer1(PlayersManager& pm);
void MovePlayer2(PlayersManager& pm);
void MovePassCirclePreSnap(PlayersManager& pm, bool userOnOffense, bool buttonPassing, bool buttonPassingP2);
void UpdateBallHolder(PlayersManager& pm);
void SetClosestPlayer(PlayersManager& pm, int user);
void SetClosestPlayer2(PlayersManager& pm, int user);
void UpdatePlayersForInput(PlayersManager& pm, bool userOnOffense, int playTimer);
void UpdatePlayersShift(PlayersManager& pm, bool userOnOffense, HashIDs* hash);
void SetUserPlayerIndex(PlayersManager& pm, bool userOnOffense);
void AISnapBall(PlayersManager& pm);
// The play's snap at a screen position (a human's button, key or touch).
void SnapBall(MatchManager& mm, plat::Vector2 position);
// The kicking meter moves to stage `state` (2 aim, 3 locked).
void SetKickState(KickControlScript& kick, int state);
// Human input of the frame: player `user`'s action button 1, the space key, whether a play
// may be picked with a pad, whether the play was picked with player one's pad, a hot-route
// receiver being chosen.
bool Action1WasPressed(int user);
bool SpaceWentDown(MatchManager& mm);
bool AllowPlaySelect();
bool PlaySelectedWithController();
bool SelectingHotRouteReceiver(MatchHud* hud);
plat::Vector2 PointerPosition(MatchManager& mm);
// Match start: the touch broadcast, the camera's moves, the windows.
void Subscribe(MatchManager& mm, bool subscribe);
void CameraSetNewCamPos(MatchCamera& camera, float ballOn);
void CameraBeginIntroPan(MatchCamera& camera);
void CameraBeginHalfTimePan(MatchCamera& camera);
void InitWindows(MatchWindows& gui);

// ---- step loop ----
void SetKickerName(MatchHud& hud, bool userOnOffense);
void SetPlayerName(MatchHud& hud);
void SetBlockZone(PlayersManager& pm);
void CheckForHandOffInit(PlayersManager& pm, HashIDs* hash);
void UsePassCircleToThrow(PlayersManager& pm);
void ExecuteThrow(PlayersManager& pm);
void PlayBallSound(BallScript& ball, int i);
void ResetCatchTypes(PlayersManager& pm);
void CheckForBlitzers(PlayersManager& pm);
void DetectHandoff(PlayerAI& p);
// The offence's blockers are released; `side` 1 the user side's players, 2 the comp side's.
void EnableAllBlockers(PlayersManager& pm, int side);
void RunOffense(PlayerAI& p);
void RunOffenseBH(PlayerAI& p);
void RunDefense(PlayerAI& p);
void CheckBlockZone(PlayerAI& p, plat::Vector3 carrier);
void ShowPassingHint();
void ShowRunningHint();

// ---- play log ----
// The names of the offensive and the defensive play of the play just ended ("" while unknown).
std::string OffensivePlayName(const PlayManager& play);
std::string DefensivePlayName(const PlayManager& play);

}  // namespace loopcalls
}  // namespace kestrune
