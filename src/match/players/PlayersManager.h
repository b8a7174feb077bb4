#pragma once
// The match scene's one manager of the 22 players on the field: both sides' lists of eleven (in
// formation-slot order), the links to the other match managers, the ball carrier, the players
// the two humans steer, the pass and pre-snap flags, the ball's carrying poses and both teams'
// roster models. It has no per-frame or per-step work of its own: the match manager calls its
// operations in a fixed order. Side 1 is the user's team, side 2 the other; an operation that
// takes a side treats 1 as side 1 and anything else as side 2.
//
// Lifetime: the first manager created becomes `instance` (a later copy destroys its object).
// Its start step links the other managers and must run before the match manager's start, which
// creates both teams with CreateTeamPlayers.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "input/ControllerListenerBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace kestrune {

namespace plat {
class Animator;
class Material;
class Object;
class Texture2D;
}  // namespace plat

class BallScript;
class BlockZoneScript;
class FieldObjectsManager;
class HashIDs;
class MatchManager;
class MatchStatsManager;
class MatchHud;
class MobileControllerManager;
class PlayManager;
class PlayerAI;
class SidelineManager;
class TeamAttributes;

class PlayersManager : public ControllerListenerBase {
public:
    static constexpr int kSlots = 11;
    enum class BallPos { hand = 0, arm = 1 };

    static inline plat::Ref<PlayersManager> instance;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<MobileControllerManager> mobileControllerManager;
    plat::Ref<MatchStatsManager> matchStatsManager;
    plat::Ref<MatchHud> matchUIManager;
    plat::Ref<PlayManager> playManager;
    plat::Ref<FieldObjectsManager> fieldObjectsManager;
    plat::Ref<BallScript> ballScript;
    plat::Ref<plat::Object> userPlayer;
    plat::Ref<plat::Object> userPlayerP2;
    plat::Ref<plat::Object> ballHolder;
    plat::Ref<plat::Object> passTarget;
    plat::Ref<plat::Object> passCircle;
    std::array<plat::Ref<plat::Object>, kSlots> curUserPlayers;
    std::array<plat::Ref<plat::Object>, kSlots> curCompPlayers;
    std::array<plat::Ref<PlayerAI>, kSlots> curUserScriptRef;
    std::array<plat::Ref<PlayerAI>, kSlots> curCompScriptRef;
    plat::Ref<PlayerAI> ballHolderScript;
    plat::Ref<PlayerAI> userPlayerScript;
    plat::Ref<PlayerAI> userPlayerScriptP2;
    plat::Ref<SidelineManager> homeSideline;
    plat::Ref<SidelineManager> awaySideline;
    std::shared_ptr<TeamAttributes> userTeamAtt;
    std::shared_ptr<TeamAttributes> compTeamAtt;
    // Entry k shows number k + 1 (99 entries).
    std::vector<std::shared_ptr<plat::Texture2D>> jerseyNumbers;
    std::vector<std::shared_ptr<plat::Material>> faceSkins;
    std::vector<std::shared_ptr<plat::Material>> bodySkins;
    plat::Ref<plat::Animator> ballHolderAnim;
    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::Animator> animP2;
    float speedDampTime = 0.1f;
    int playersOnRoster = 53;
    int savedDefPlayer = 0;
    int savedDefPlayerP2 = 0;
    int userPlayerIndex = -1;
    int userPlayerIndexP2 = -1;
    int compReceiver = 0;
    int recButtonIndex = 0;
    BallPos ballPosition = BallPos::hand;
    plat::Quaternion armRotation;
    plat::Quaternion handRotation;
    plat::Quaternion passRotation;
    plat::Vector3 armPosition;
    plat::Vector3 handPosition;
    plat::Vector3 passPosition;
    plat::Vector3 passDestination;
    bool userSprint = false;
    bool userSprintP2 = false;
    bool allowShifts = false;
    bool bulletPass = false;
    bool throwStarted = false;
    bool ballThrown = false;
    bool convergeOnBall = false;
    bool mouseDown = false;
    bool mouseToThrow = false;
    plat::Ref<plat::Object> recTarget;
    plat::Ref<plat::Object> blockZoneParent;
    plat::Ref<plat::Object> blockZone;
    plat::Ref<plat::Object> blockFormation;
    plat::Ref<plat::Object> passCircleTrans;
    plat::Ref<BlockZoneScript> blockScript;
    int userOne = 0;
    int userTwo = 1;

    PlayersManager();
    ~PlayersManager() override;

    // Builds side `team`'s roster model from built-in team `teamIndex` and dresses the side's
    // eleven players and its sideline extras. What was wrong with the roster, one line per
    // problem (a bad jersey number is replaced by a free one); empty when it was sound.
    std::vector<std::string> CreateTeamPlayers(int team, int teamIndex);
    void ResetPlayerCollisions();
    void ResetIgnoreCollision();
    void DeactivatePlayers();
    // Slot of `go` in side 1's list, else in side 2's, else -1.
    int GetPlayerIndex(const plat::Object* go) const;
    // After a dive: the ball goes back into the carrier's arm (only when `p` carries it).
    void ResetBallInArm(PlayerAI* p);

    // ---- the ball: possession, hand-offs, carrying poses, passing and kicks ----
    using Side = std::array<plat::Ref<PlayerAI>, kSlots>;
    void SetBallHolder(plat::Object* go, bool onUserTeam);
    void SetBallHolder(int index, bool onUserTeam);
    void SetTurnover();
    void ResetCatchTypes();
    void EnableAllBlockers(const Side& list);
    void DisableAllBlockers(const Side& list);
    void SetBlockZone();
    void CheckForHandOffInit(const HashIDs& hash);
    void HandOffBall(bool toss);
    void UpdateBallHolder();
    void ExecuteKick();
    void MovePassCirclePreSnap(bool userOnOffense, bool buttonPassing, bool buttonPassingP2);
    void UsePassCircleToThrow();
    void InitThrow();
    void ThrowBallTo(int i);
    void ExecuteThrow();
    plat::Vector3 GetPassLocation(plat::Object* receiver);
    // Of slots 6 to 10 running a route, the one nearest passDestination; -1 when all block.
    int FindUserReceiver(const Side& players) const;
    // The offence's and the defence's lists of the current play.
    Side& OffenceList();
    Side& DefenceList();

    void OnCreate() override;
    void OnStart() override;

    // ---- human control: steering and runner moves (called each frame by the match) ----
    void MovePlayer1();
    void MovePlayer2();
    void SwipeRight() override;
    void SwipeLeft() override;
    void SwipeUp() override;
    void SwipeDown() override;
    // Sets the carrier's "RunnerAction" and starts its reset; the dive also moves the ball to
    // his left hand and has the announcer call it.
    void StartRunnerAction(PlayerAI& carrier, int action, float resetAfter);
    void StartDive(PlayerAI& carrier);

    // ---- human control: controlled-player switching ----
    // Defender slot ring 0..7, 9, 8, 10 and the group jumps (linemen, backers, backs).
    static int NextDefSlot(int i);
    static int PrevDefSlot(int i);
    static int GroupForward(int i);
    static int GroupBackward(int i);
    void SetUserPlayer(int index);
    void SetUserPlayerP2(int index);
    void SetUserPlayerIndex(bool userOfOffense);
    void CycleDefensePlayerRight() override;
    void CycleDefensePlayerLeft() override;
    int FindClosestUserPlayer(int player) const;
    void SetClosestPlayer(int player);
    void SetClosestPlayer2(int player);

    // ---- human control: pre-snap shifts, audibles, blitz call and the computer's snap ----
    void UpdatePlayersShift(bool userOnOffense, const HashIDs& hash);
    void SetPlayerShift(plat::Animator* a, int shift, float minSpd, float maxSpd, float shiftDuration);
    plat::Routine ResetShift(plat::Ref<plat::Animator> a, float delay);
    void ResetShifts(bool userOnOffense);
    void SetAllowShifts();
    plat::Routine AllowShifts();
    void ResetAudible(plat::Animator* a);
    plat::Routine ResetAudibleRoutine(plat::Ref<plat::Animator> a);
    void CheckForBlitzers();
    // Arms the match's computer snap: after 3 to 4.5 s of game time, retried while refused.
    void AISnapBall();

    // ---- human control: per-frame pass input and the touch press and release ----
    void UpdatePlayersForInput(bool userOnOffense, int playTimer);
    void InputDown(plat::Vector2 inputPosition) override;
    void InputUp(plat::Vector2 inputPosition) override;
    // Leaves the touch broadcast (the start step joins it).
    void OnDisable() override;
};

}  // namespace kestrune
