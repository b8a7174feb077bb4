// Forwarders from the match loops to the operations of other classes. A forwarder with an
// empty body waits for its operation: the comment names the work it comes with.
#include "match/MatchLoopCalls.h"

#include "data/PlayData.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "input/PadMode.h"
#include "input/ControllerNotificationCenter.h"
#include "input/MobileTutorialManager.h"
#include "input/UserManager.h"
#include "match/BallScript.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "match/players/HashIDs.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"

namespace kestrune::loopcalls {

// Like most forwarders here this takes a reference, so the caller must already hold a live object.
// Where a parameter is a pointer, the forwarder tests it for null itself.
void MovePlayer1(PlayersManager& pm) { pm.MovePlayer1(); }
void MovePlayer2(PlayersManager& pm) { pm.MovePlayer2(); }
// Passing: the pre-snap pass circle has no operation yet.
void MovePassCirclePreSnap(PlayersManager& pm, bool userOnOffense, bool buttonPassing, bool buttonPassingP2) {
    pm.MovePassCirclePreSnap(userOnOffense, buttonPassing, buttonPassingP2);
}
void UpdateBallHolder(PlayersManager& pm) { pm.UpdateBallHolder(); }
void SetClosestPlayer(PlayersManager& pm, int user) { pm.SetClosestPlayer(user); }
void SetClosestPlayer2(PlayersManager& pm, int user) { pm.SetClosestPlayer2(user); }
void SetUserPlayerIndex(PlayersManager& pm, bool userOnOffense) { pm.SetUserPlayerIndex(userOnOffense); }
void UpdatePlayersForInput(PlayersManager& pm, bool userOnOffense, int playTimer) {
    pm.UpdatePlayersForInput(userOnOffense, playTimer);
}
void UpdatePlayersShift(PlayersManager& pm, bool userOnOffense, HashIDs* hash) {
    // The caller's table wins and the shared instance is the fallback. With neither, the shift is
    // skipped for this call, because the players manager takes the ids by reference.
    const HashIDs* ids = hash ? hash : HashIDs::self.get();
    if (ids) pm.UpdatePlayersShift(userOnOffense, *ids);
}
void AISnapBall(PlayersManager& pm) { pm.AISnapBall(); }
void CheckForBlitzers(PlayersManager& pm) { pm.CheckForBlitzers(); }
void SnapBall(MatchManager& mm, plat::Vector2 position) { mm.SnapBall(position); }
void SetKickState(KickControlScript& kick, int state) { kick.SetKickState(state); }

bool Action1WasPressed(int user) { return human::Action1WasPressed(user); }
// Without a button map (a scene built without one) a pad press always counts.
bool AllowPlaySelect() { return !MatchPadState::self || MatchPadState::self->allowPlaySelect; }
// Reads a static flag, so unlike AllowPlaySelect it needs no MatchPadState instance.
bool PlaySelectedWithController() { return MatchPadState::playSelectedWithCont; }
// A missing HUD counts as not selecting, so a match without one is not held up by the chooser.
bool SelectingHotRouteReceiver(MatchHud* hud) {
    return hud && hud->SelectingHotRouteReceiver();
}

bool SpaceWentDown(MatchManager& mm) {
    // The input system is looked up at each call and may be absent; the key then reads as not
    // pressed.
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    return input && input->keyboard().GetKeyDown("space");
}

plat::Vector2 PointerPosition(MatchManager& mm) {
    auto* input = mm.engine().GetSystem<plat::InputSystem>();
    // Without an input system the result is a default vector, which the caller cannot tell from a
    // real pointer position.
    return input ? input->pointer().position() : plat::Vector2{};
}

void Subscribe(MatchManager& mm, bool subscribe) {
    // Without a notification centre both directions do nothing. Both pass the address of the same
    // match manager, so the later call names the subscriber that the earlier one added.
    ControllerNotificationCenter* centre = ControllerNotificationCenter::instance.get();
    if (!centre) return;
    if (subscribe) centre->SubscribeToControllerNotification(&mm);
    else centre->UnsubscribeToControllerNotification(&mm);
}
// Passes the ball's position on, though the camera interface declares that the argument has no
// effect.
void CameraSetNewCamPos(MatchCamera& camera, float ballOn) { camera.SetNewCamPos(ballOn); }
void CameraBeginIntroPan(MatchCamera& camera) { camera.BeginIntroPan(); }
void CameraBeginHalfTimePan(MatchCamera& camera) { camera.BeginHalfTimePan(); }
// The player statistics and pause windows have no set-up of their own yet.
void InitWindows(MatchWindows& gui) {
    gui.InitMatchupWindow();
    gui.InitPlayerStatsWindow();
    gui.InitPauseWindow();
}

void SetKickerName(MatchHud& hud, bool userOnOffense) { hud.SetKickerName(userOnOffense); }
void SetPlayerName(MatchHud& hud) { hud.SetPlayerName(); }
void SetBlockZone(PlayersManager& pm) { pm.SetBlockZone(); }
void EnableAllBlockers(PlayersManager& pm, int side) {
    // Only 1 selects the user's players; any other value, 0 as well as 2, selects the comp side's.
    pm.EnableAllBlockers(side == 1 ? pm.curUserScriptRef : pm.curCompScriptRef);
}
void CheckForHandOffInit(PlayersManager& pm, HashIDs* hash) {
    // Same fallback as in UpdatePlayersShift: the given table, then the shared one, and no
    // hand-off check when both are missing.
    const HashIDs* ids = hash ? hash : HashIDs::self.get();
    if (ids) pm.CheckForHandOffInit(*ids);
}
void UsePassCircleToThrow(PlayersManager& pm) { pm.UsePassCircleToThrow(); }
void ExecuteThrow(PlayersManager& pm) { pm.ExecuteThrow(); }
void PlayBallSound(BallScript& ball, int i) { ball.PlayBallSound(i); }
void ResetCatchTypes(PlayersManager& pm) { pm.ResetCatchTypes(); }
// This and the next four act on a single player rather than the whole side, so the calling loop
// decides who is run and in which order.
void DetectHandoff(PlayerAI& p) { p.detectHandoff(); }
void RunDefense(PlayerAI& p) { p.runDefense(); }
void RunOffense(PlayerAI& p) { p.runOffense(); }
void RunOffenseBH(PlayerAI& p) { p.runOffenseBH(); }
void CheckBlockZone(PlayerAI& p, plat::Vector3 carrier) { p.CheckBlockZone(carrier); }
void ShowPassingHint() {
    // The hints depend on a tutorial manager being registered; in a match without one both calls
    // do nothing.
    if (MobileTutorialManager* t = MobileTutorialManager::instance.get()) t->showPassingInstructions();
}
void ShowRunningHint() {
    if (MobileTutorialManager* t = MobileTutorialManager::instance.get()) t->showRunningInstructions();
}

std::string OffensivePlayName(const PlayManager& play) {
    // With no offensive play set up yet the name comes back empty instead of the null pointer
    // being followed, so callers can ask at any time. DefensivePlayName does the same for the
    // defence.
    return play.setUpOffPlay ? play.setUpOffPlay->GetPlayName() : std::string();
}
std::string DefensivePlayName(const PlayManager& play) {
    return play.setUpDefPlay ? play.setUpDefPlay->GetPlayName() : std::string();
}

}  // namespace kestrune::loopcalls
