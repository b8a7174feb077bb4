#pragma once
// The referee and driver of one match: the state every other match class reads and writes
// directly, the end of a play with its clock rules, scoring with the dynamic difficulty,
// timeouts and changes of possession. One per match scene; the first registers in `instance`
// and a later copy destroys its own object.
//
// The class is split over several sources: MatchManager.cpp (state and small operations),
// MatchManagerEndPlay.cpp (end of play and scoring), MatchManagerTimeouts.cpp (timeouts,
// possession and the delayed routines).
#include <optional>
#include <string>

#include "data/PersistentData.h"
#include "input/ControllerListenerBase.h"
#include "match/FieldGeometry.h"
#include "match/MatchSetup.h"
#include "match/MatchTypes.h"
#include "match/PlayMeasures.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace kestrune {

namespace plat {
class Animator;
class Object;
}  // namespace plat

class MobileControllerManager;
class PlayManager;
class PlayersManager;
class MatchHud;
class MatchStatsManager;
class MatchSetUpManager;
class FieldObjectsManager;
class KickControlScript;
class MatchAnnouncer;
class MatchSounds;
class BallScript;
class LandingSpotScript;
class MatchCamera;
class HashIDs;
class PlayCallPanel;
class PlayLog;
class HeatMapManager;

class MatchManager : public ControllerListenerBase {
public:
    enum class MatchState { beginning = 0, halfTime = 1, userOnOffense = 2, userOnDefense = 3 };
    enum class TimeOutState { none = 0, timeOutCalledP1 = 1, timeOutCalledP2 = 2, computerTimeOut = 3 };
    // Who calls a timeout.
    enum class Team { player1 = 0, player2 = 1, computer = 2 };

    static inline plat::Ref<MatchManager> instance;

    plat::Ref<MobileControllerManager> mobileControllerManager;
    plat::Ref<PlayManager> playManager;
    plat::Ref<PlayersManager> playersManager;
    plat::Ref<MatchHud> matchUIManager;
    plat::Ref<MatchStatsManager> matchStatsManager;
    plat::Ref<MatchSetUpManager> matchSetUpManager;
    plat::Ref<FieldObjectsManager> fieldObjectsManager;
    plat::Ref<KickControlScript> kickScript;
    plat::Ref<MatchAnnouncer> announcerScript;
    plat::Ref<MatchSounds> qbAudioScript;
    plat::Ref<BallScript> ballScript;
    plat::Ref<LandingSpotScript> landingSpotScript;
    plat::Ref<MatchCamera> cameraScript;
    float ballOn = field::kKickoffSpot;      // line of scrimmage, z in the offence's frame
    float ballOnHash = 0.0f;   // x of the spot, within -1.7..1.7
    float firstDown = 0.0f;    // z of the line to gain
    float clockTimer = 0.0f;   // game seconds run in this quarter
    int userScore = 0;
    int compScore = 0;
    int halftimeMargin = 0;    // compScore - userScore at halftime
    int quarter = 1;
    int down = 1;              // 5 after a failed fourth down until possession changes
    int gameLength = 300;      // game seconds per quarter
    int ballState = BallState::AtRest;
    int userTimeouts = 3;
    int compTimeouts = 3;
    int userDifficulty = 7;    // passing and kicking aids; ignores the dynamic difficulty
    int endOfPlayTimer = 0;    // whole seconds left when a running-clock play ended
    int fumbleTimer = 0;       // physics steps the ball has lain loose
    int userOne = 0;
    int userTwo = 1;
    bool buttonPassing = false;
    bool buttonPassingP2 = false;
    bool extendTime = false;        // a try is still to be played after the time ran out
    bool getBallAtHalf = false;     // the user side receives the second-half kickoff
    bool stopClockAfterPlay = false;  // the two-minute warning fell during the play
    bool announcerOn = true;
    int brokenTackles = 0;
    int userTeamIndex = 0;
    int compTeamIndex = 1;
    int playTimer = 0;         // physics steps since the play was set up
    int afterPlayTimer = 1000; // physics steps since the play ended
    int dynamicDif = 0;        // -5..5
    int difficulty = 7;        // in force, shifted by the dynamic difficulty
    bool runningPat = false;
    bool runClock = false;
    bool fumbleOccured = false;
    PlayMeasures measures;     // this play's, for the match averages
    bool onsideKick = false;
    bool forceQBScamble = false;
    bool userIsHomeTeam = true;
    bool soundOn = true;
    bool allowSnap = false;
    bool turnover = false;
    bool checkForEnd = false;
    bool timeoutCalled = false;
    bool timeoutCalledP2 = false;
    std::string defaultClock;
    plat::Ref<plat::Animator> ballAnim;
    plat::Ref<plat::Object> landingSpot;
    plat::Vector3 kickoffLocation{0.0f, 0.1f, field::kKickoffSpot};
    plat::Ref<HashIDs> hash;
    plat::Ref<PlayCallPanel> playsSelection;
    plat::Ref<PlayCallPanel> playsSelectionP2;
    MatchState currentMatchState = MatchState::beginning;
    TimeOutState currentTimeOutState = TimeOutState::none;

    MatchManager() = default;
    // The Game scene creates the match with its set-up; without one (a bare match manager) the
    // match takes the record's at its creation.
    explicit MatchManager(const MatchSetup& setup) : setup_(setup) {}

    void OnCreate() override;

    // Teams, home side, difficulty and quarter length.
    void CopySetup(const MatchSetup& setup);
    void CopySetup(const PersistentData& record) { CopySetup(MatchSetup::FromRecord(record)); }
    // Game seconds per quarter for a stored quarter-length setting, clamped to 0..3.
    static int GameLengthFor(int quarterLength);
    static int UserDifficultyFor(int difficulty, QuickMatchType kind);
    // The match kind of the record; a one-player quick match when there is none.
    static QuickMatchType MatchKind();
    // Whole seconds the clock shows: gameLength minus the clock rounded up.
    int RemainingSeconds() const;
    // Whole minutes the clock shows (used by the computer's timeout rules).
    int MinutesLeft() const;

    bool IsUserOnOffense() const { return currentMatchState == MatchState::userOnOffense; }
    bool IsUserOnDefense() const { return currentMatchState == MatchState::userOnDefense; }
    void SetCurrentMatchState(MatchState newMatchState) { currentMatchState = newMatchState; }
    // Also mirrors the value into the ball animator's "BallState".
    void SetBallState(int newBallState);
    void SetTimeOut(int player);
    bool IsInTimeOut() const { return currentTimeOutState != TimeOutState::none; }
    bool IsKick() const;
    void SetNormalKickAngle();
    void SetOnsideKickAngle();
    void ShakeCamera();
    // A random integer from -difficulty up to, not including, difficulty; 0 once the dynamic
    // difficulty has taken `difficulty` to 0 or below.
    int DifficultyOffset(plat::Random& random) const;

    // End of play and scoring.
    void EndPlay(PlayEndType type);
    void AddScore(int amt);

    // Timeouts and possession.
    void CallTimeOut(Team team);
    void TimeoutCalledByTeam(Team team);
    void CheckForTimeout(Team team, float minsLeft);
    void EndTimeOut();
    void ChangePossession(ChangePosType type);

    // Delayed steps.
    plat::Routine ForceQBToScramble();
    plat::Routine DelayPlayOver(plat::Ref<plat::Animator> a);
    // The advert break's completion: clean up the play, then put the ball back on the tee.
    void AfterAdvert(bool shown);
    // Puts the ball at rest on the tee spot of the current line.
    void PlaceBallOnTee();

    // The snap and the computer's snap (MatchManagerSnap.cpp).
    void SnapBall(plat::Vector2 inputPosition);
    void SnapBallWithButton();
    // Starts the computer's wait to snap, cancelling one still pending: at most one is pending,
    // so a wait left from an earlier set-up never snaps a later play.
    void ArmComputerSnap();
    // A new set-up, the end of a period and a timeout cancel the pending computer snap.
    void CancelComputerSnap();
    bool ComputerSnapPending() const { return computerSnap.running(); }
    plat::Routine ComputerSnapWait();
    plat::RoutineHandle computerSnap;
    // The clock shows 0:00. The one test of the end of a period, of a touchdown's try after the
    // time ran out and of whether another play is called.
    bool TimeIsUp() const { return RemainingSeconds() <= 0; }

    // Match start and the frame and step loops (MatchManagerFrame.cpp, MatchManagerStep.cpp).
    // The loops run only with `driveMatch`: the Game scene sets it; fixtures that drive the
    // referee's operations by hand leave it off.
    static constexpr int kMaxLevelExtensions = 20;  // tied fourth-quarter extensions before the safety net
    static constexpr float kWatchdogSeconds = 90.0f;  // game time a live play may last
    bool driveMatch = false;
    plat::Ref<PlayLog> playLog;
    int levelExtensions = 0;   // tied fourth quarters sent back to 0:59
    int hungPlays = 0;         // live plays the watchdog ended
    bool matchEndedBySafetyNet = false;
    void CreateMatch();
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override;
    void InputDown(plat::Vector2 inputPosition) override;
    void InputUp(plat::Vector2 inputPosition) override;
    plat::Routine StartGameIntro();
    void StartAIVsAIGame();
    // False for an end of play that comes after the step in which the play ended: nothing after
    // the whistle changes the ended play (EndPlay asks first).
    bool AcceptEndPlay(PlayEndType type);
    // Physics steps a live play may last before the watchdog ends it.
    int WatchdogSteps() const;

private:
    std::optional<MatchSetup> setup_;
    void EndOfPeriod();
    void AfterPlayStep();
    void SpotBall();
    void TouchdownAtSpot();
    void LivePlayStep();
    void LiveKickChecks();
    void NoteHandoff();  // a run's hand-off, for the play log
    void QuarterbackPastLine();
    void ThinkStep();
    void BallCarrierChecks();
    void EndHungPlay();
    void ScoringStats(bool offenceScored);
    void SnapPress(plat::Vector2 position, bool fromTouch);
    // The whistle's record: what the ended play left, kept against later events.
    float stepStartClock_ = 0.0f;  // clockTimer before this step's tick
    bool whistleTurnover_ = false;
    bool whistleHeld_ = false;
    bool hungSpot_ = false;
    long whistleStep_ = -1;
    float lineAtSnap_ = 0.0f;

    void HideOnScreenControlsForHumans();
    void ShowScores();
    void DynamicDifficulty(int amt);
    void TackleCall();
};

}  // namespace kestrune
