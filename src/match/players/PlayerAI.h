#pragma once
// One on-field player: the shared record of the body's parts, the match links, the identity and
// ratings copied from the roster before each play, stamina and speed, the decoded assignment and
// the movement and contest state. Other classes read and write the fields directly.
//
// Who calls what: the play set-up calls SetPlayInfo, then SetupOffPlay or SetupDefPlay; the snap
// calls setPlayActive(true); the match's physics step calls MovementManagement for the 22 players
// of a live play. The player's own step callback adds the per-step nudges (tackles, blocks,
// runner moves, drop-back, backpedal, pre-snap shifts). Clip events arrive through OnEvent.
// Everything runs on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace kestrune {

namespace plat {
class Animator;
class AudioSource;
class CapsuleCollider;
class MeshRenderer;
class Object;
class Rigidbody;
}  // namespace plat

class AudioPool;
class BallScript;
class HashIDs;
class MatchManager;
class MatchStatsManager;
class PlayManager;
class PlayersManager;
class UniformManager;

class PlayerAI : public plat::Component {
public:
    // ---- scene parts (wired when the player is built) ----
    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::Object> circle;       // selection ring under a steered player
    plat::Ref<plat::Object> trans;        // root: position and facing
    plat::Ref<plat::Object> pivotTrans;   // turned by the computer behaviour to build directions
    plat::Ref<plat::Object> playerTrans;  // the model, scaled from height and weight
    plat::Ref<plat::CapsuleCollider> capCollider;
    plat::Ref<plat::Object> rightHandFinger;
    plat::Ref<plat::Object> leftHandFinger;
    plat::Ref<plat::Object> rightHand;
    plat::Ref<plat::MeshRenderer> faceRend;
    plat::Ref<plat::MeshRenderer> neckRend;
    plat::Ref<plat::MeshRenderer> bodyRend;
    plat::Ref<UniformManager> uniManager;
    plat::Ref<plat::AudioSource> aud;
    plat::Ref<plat::Rigidbody> rigidbd;
    plat::Ref<plat::MeshRenderer> circleColor;  // stamina ring

    // ---- match links (SetReferences) ----
    plat::Ref<MatchManager> matchManager;
    plat::Ref<PlayersManager> playersManager;
    plat::Ref<PlayManager> playManager;
    plat::Ref<MatchStatsManager> matchStatsManager;
    plat::Ref<AudioPool> audioPool;
    plat::Ref<BallScript> ballScript;

    // ---- identity (copied from the roster before every play) ----
    std::string playerName;
    std::string position;  // roster code: "QB", "OL", "DL", "K", ...
    int number = 0;
    int indexOnTeam = 0;   // roster row 0..52
    bool onUserTeam = false;
    int height = 0;        // inches
    int weight = 0;        // pounds

    // ---- ratings ----
    int tackleBreaking = 0;
    int fumbling = 0;
    int catching = 0;
    int blocking = 0;
    int throwingAccuracy = 0;
    int throwingPower = 0;
    int kickingPower = 0;
    int kickingAccuracy = 0;
    int blockBreaking = 0;
    int tackling = 0;
    int fitness = 0;
    int coverage = 0;
    int hitPower = 0;
    int endurance = 0;
    int awareness = 0;

    // ---- stamina and speed ----
    float fatigue = 0.0f;     // 100 fresh .. 0 spent
    float speed = 0.0f;       // base playback speed 0.9..1.25 (1 for a kicker)
    float savedSpeed = 0.0f;  // speed as transferred
    float speedMod = 0.0f;    // added to the playback speed
    int sprint = 0;           // frames of sprint left
    bool isSprinting = false;

    // ---- assignment ----
    int blockType = 0;  // offence: 0 route, 1 run block, 2 hold, 3 pass block, 4 QB on a run, 5 set
    int defType = 0;    // defence: 1 man, 2 zone, 3 rush, 4 hold
    std::vector<int16_t> path;
    static constexpr size_t kPathRoom = 64;  // longer than any assignment: a new play copies in place
    int pathIndex = 0;
    plat::Vector3 target;
    int flipVal = 1;
    int indexInFormation = 0;
    int posInBlockForm = -1;
    plat::Vector3 homePos;
    plat::Vector3 topLeft;
    plat::Vector3 topRight;
    plat::Vector3 botLeft;
    plat::Vector3 botRight;
    plat::Ref<plat::Object> coverageOn;
    plat::Ref<PlayerAI> coveringPlayerScript;
    float passBlockSpeed = 0.0f;
    int savedStance = 0;
    plat::Vector3 startingPos;

    // ---- movement state ----
    float velocity = 0.0f;  // move order: above 0 runs, 0 stands
    bool reachedGoal = false;
    bool disableRotation = false;
    bool forceMove = false;
    bool onOffense = false;
    bool backpedal = false;
    bool qbDropback = false;
    bool isDiving = false;
    bool killBH = false;
    int reactionTimer = 0;
    float distAdj = 0.0f;
    float heightAdj = 0.0f;
    bool lookForBlockers = false;
    bool inBlockZone = true;
    bool onGround = false;
    plat::Vector3 groundPos;

    // ---- contest state ----
    bool isBlocking = false;
    plat::Ref<plat::Object> inBlockWith;
    plat::Ref<PlayerAI> inBlockWithScript;
    int blockDuration = 0;
    float blockDirection = 0.0f;
    plat::Ref<PlayerAI> blockTarget;
    float distanceToBlocker = 0.0f;
    bool affectedByMove = false;
    int stunDur = 0;
    int tackleType = 0;
    int tackleTimer = 0;
    bool ableToTackle = false;
    bool isTackled = false;
    float savedDot = 0.0f;

    // ---- shared constants ----
    static constexpr float distToAllowTackle = 0.6f;
    static constexpr float turnSmoothing = 17.0f;
    static constexpr float speedDampTime = 0.1f;
    static constexpr float runPlaySpeed = 0.825f;
    static inline plat::Ref<HashIDs> hash;

    // Links the player to the running match (team creation calls it once per player).
    void SetReferences();

    // ---- accessors ----
    plat::Animator* getAnimator() const;
    plat::Vector3 GetStartingPos() const { return startingPos; }
    int getCatching() const { return catching; }
    float getSpeed() const { return speed; }
    int getBlocking() const { return blocking; }
    int getBlockBreaking() const { return blockBreaking; }
    int getTackling() const { return tackling; }
    int getTackleBreaking() const { return tackleBreaking; }
    int getFumbling() const { return fumbling; }
    int getThrowingAccuracy() const { return throwingAccuracy; }
    int getKickingPower() const { return kickingPower; }
    int getKickingAccuracy() const { return kickingAccuracy; }
    int getNumber() const { return number; }
    const std::string& getName() const { return playerName; }
    const std::string& getPosition() const { return position; }

    // ---- body and movement ----
    void MovementManagement();
    void SetRotation();
    void PlaySound(int i);
    void SetOnGround();
    void SetOffGround();
    // Clip events.
    void AllowRotation();
    void ResetDive();
    void resetSpeed();

    // ---- tackle type (the pre-snap reset clears it) ----
    void SetTackleType(int t);
    plat::Routine ResetTackleType(float delay);

    // ---- pre-snap reset and snap ----
    void SetPlayInfo(int stance, int playType);
    void setPlayActive(bool act);
    plat::Routine SetStanceDelay(int stance);
    plat::Routine SetQBStanceDelay();
    plat::Routine BeginDropback();
    plat::Routine DisableBackpedal();

    // ---- assignment decoding ----
    void SetupOffPlay(const std::vector<int16_t>& p, int flip, int index);
    void SetRecPath(const std::vector<int16_t>& p);
    void SetTEPassBlock();
    void SetTERunRoute();
    void SetupDefPlay(const std::vector<int16_t>& p, int flip, int index);

    // ---- the ball: catch types, clip-event relays, runner actions ----
    void setCatchType(int i);
    // Relays of the kick, throw and hand-off clips; each acts only during a live play and
    // while the clip that raised it is still playing (an interrupted clip's event is dropped).
    void ExecuteKick();
    void ExecuteThrow();
    void ExecuteHandoff(int toss);
    plat::Routine ResetRunnerAction(float delay);
    bool OnBallEvent(const std::string& name, int arg);

    // ---- block contests ----
    // Engages a block when a player with a blocking duty touches an opponent; makes a computer
    // carrier sidestep a blocked defender he runs into.
    void OnContactBegin(const plat::Collision& collision) override;
    // Length of a new block in physics steps; also writes this blocker's and defScript's pushes.
    int getBlockDuration(PlayerAI* defScript);
    void BreakOutOfBlock();
    void DisengageBlock();
    plat::Routine BreakOffensiveBlock(plat::Ref<PlayerAI> offensiveBlocker);
    plat::Routine SetAffectedByMove();
    void CheckBlockZone(plat::Vector3 pos);
    bool DetermineFinesseMove();
    bool DeterminePowerMove();
    int getStunDuration() const;

    // ---- tackles, broken tackles and fumbles ----
    bool checkForBeginTackle();
    bool checkForApplyTackle();
    bool breakTackle(int tackleBreak, int tackle);
    bool checkForFumble(int fum);

    // ---- computer offence without the ball (think step every 4th physics step) ----
    void runOffense();
    plat::Vector3 findBlockTarget();
    void EnableNormalBlocking();
    plat::Routine EnableNormalBlockingAfter(float delay);

    // ---- computer ball carrier and quarterback ----
    void runOffenseBH();
    static void findOpenReceiver(bool forceThrow);
    plat::Vector3 findPassRushers();
    static plat::Vector3 findHole();
    plat::Vector3 findPotTacklers();

    // ---- computer defence ----
    void runDefense();
    void detectHandoff();
    int findRecInZone();

    // ---- catch approach and interception attempts ----
    void gotoCatchPos(plat::Vector3 dest);
    // The pass target's choice of catch type on his way to the catch spot.
    void CatchApproach();
    void CheckForInt();

    void OnCreate() override;
    void OnStep() override;
    bool OnEvent(const std::string& name, int arg) override;
};

}  // namespace kestrune
