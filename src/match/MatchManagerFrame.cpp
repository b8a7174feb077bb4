// The start of a match and the per-frame loop: human movement, the end of a period from the
// clock shown, the pre-snap frame counter and the snap and kick-meter presses.
#include <cmath>
#include <string>

#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/TeamAssetManager.h"
#include "services/AchievementManager.h"
#include "input/MobileControllerManager.h"
#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "match/KickControlScript.h"
#include "input/ControllerNotificationCenter.h"
#include "input/PadMode.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "match/players/HashIDs.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"
#include "match/MatchSounds.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Without a button map (a scene built without one) a pad press always counts.
bool PadAllowsPlaySelect() { return !MatchPadState::self || MatchPadState::self->allowPlaySelect; }

// Without an input system no key counts as pressed.
bool SpaceWentDown(plat::Engine& engine) {
    auto* input = engine.GetSystem<plat::InputSystem>();
    return input && input->keyboard().GetKeyDown("space");
}

// Falls back to the origin when there is no input system.
plat::Vector2 PointerPosition(plat::Engine& engine) {
    auto* input = engine.GetSystem<plat::InputSystem>();
    return input ? input->pointer().position() : plat::Vector2{};
}

// The match hears the touch broadcast while it runs.
void SubscribeToTouches(MatchManager& mm, bool subscribe) {
    ControllerNotificationCenter* centre = ControllerNotificationCenter::instance.get();
    if (!centre) return;
    if (subscribe) centre->SubscribeToControllerNotification(&mm);
    else centre->UnsubscribeToControllerNotification(&mm);
}

// Coach mode is grouped with AIVsAI: in both, the callers skip the human's snap, switch and kick
// input and use the coach camera.
bool IsComputerMatch(QuickMatchType kind) {
    return kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
}

void SetText(const plat::Ref<plat::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Empty artwork leaves the current sprite in place instead of blanking it.
void SetImage(const plat::Ref<plat::Image>& i, const ArtRef& art) {
    if (i && art) i->sprite = art->Sprite();
}

}  // namespace

// Brings the match to its opening state, then places the ball, camera and kick meter from it.
// OnCreate calls it once this object holds `instance`.
void MatchManager::CreateMatch() {
    if (!driveMatch || instance.get() != this) return;
    // The screen fade-in belongs to the presentation; headless there is nothing to fade.
    if (setup_)
        CopySetup(*setup_);
    else if (PersistentData::pd)
        CopySetup(*PersistentData::pd);
    userTimeouts = 3;
    compTimeouts = 3;
    extendTime = timeoutCalled = timeoutCalledP2 = fumbleOccured = false;
    stopClockAfterPlay = runClock = allowSnap = runningPat = checkForEnd = false;
    soundOn = announcerOn = true;
    dynamicDif = 0;
    ballOn = field::kKickoffSpot;
    ballOnHash = 0.0f;
    // Starting high rather than at 0 makes the match begin as if the last play had ended long ago.
    afterPlayTimer = 1000;
    clockTimer = 0.0f;
    userScore = compScore = 0;
    quarter = 1;
    brokenTackles = 0;
    kickoffLocation = {0.0f, field::kKickoffHash, field::kKickoffSpot};
    levelExtensions = 0;
    hungPlays = 0;
    matchEndedBySafetyNet = false;

    BallScript* ball = ballScript.get();
    // Built from ballOn and ballOnHash, so it has to follow their reset above.
    if (ball) ball->Transform()->SetPosition({ballOnHash, 0.0f, ballOn + 0.5f});
    if (cameraScript) {
        cameraScript->init();
        cameraScript->SetCameraType(IsComputerMatch(MatchKind()) ? CameraType::Coach : CameraType::Normal);
        cameraScript->SetNewCamPos(ballOn);
    }
    if (announcerScript) announcerScript->Init();
    if (kickScript) {
        kickScript->aimMin = -55;
        kickScript->aimMax = 55;
        kickScript->powerMax = 270;
        kickScript->powerMin = 60;
        kickScript->powerSpeed = 6.0f;
        kickScript->aimBarY = 365;
    }
}

// Fills the scene in order: artwork, play panel, players, windows, field objects, clock text, then
// the intro. A step whose collaborator is empty is skipped, so a scene with fewer objects still
// starts.
void MatchManager::OnStart() {
    if (!driveMatch || instance.get() != this) return;
    // OnDisable takes this subscription back under the same flag.
    SubscribeToTouches(*this, true);
    if (cameraScript) cameraScript->BeginIntroPan();

    PersistentData* pd = PersistentData::pd.get();
    TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    // awayHelmet stands for the whole set: once the record has it, none of the artwork or team
    // names is loaded again.
    if (pd && !pd->awayHelmet && teams) {
        pd->homeHelmet = teams->LoadHelmetGraphic(userTeamIndex);
        pd->homeTile = teams->LoadLogoGraphics(userTeamIndex);
        pd->midfieldGraphic = teams->LoadMidfieldGraphic(userTeamIndex);
        pd->endzoneGraphic = teams->LoadEndzoneGraphic(userTeamIndex);
        pd->crowdGraphic = teams->LoadCrowdGraphic(userTeamIndex);
        pd->cheerleaderGraphic = teams->LoadCheerleaderUniforms(userTeamIndex);
        pd->homeIcon = teams->LoadScoreclockIcon(userTeamIndex);
        pd->homeTeamCity = teams->LoadTeamCity(userTeamIndex);
        pd->homeTeamName = teams->LoadTeamName(userTeamIndex);
        pd->homeTeamAbbrev = teams->LoadTeamAbbrev(userTeamIndex);
        pd->awayHelmet = teams->LoadHelmetGraphic(compTeamIndex);
        pd->awayTile = teams->LoadLogoGraphics(compTeamIndex);
        pd->awayIcon = teams->LoadScoreclockIcon(compTeamIndex);
        pd->awayTeamCity = teams->LoadTeamCity(compTeamIndex);
        pd->awayTeamName = teams->LoadTeamName(compTeamIndex);
        pd->awayTeamAbbrev = teams->LoadTeamAbbrev(compTeamIndex);
    }
    MatchWindows* gui = MatchWindows::self.get();
    if (gui && pd) {
        SetImage(gui->homeIcon, pd->homeIcon);
        SetImage(gui->awayIcon, pd->awayIcon);
        SetImage(gui->gsw_homeLogo, pd->homeTile);
        SetImage(gui->gsw_awayLogo, pd->awayTile);
        SetText(gui->homeAbbrev, pd->homeTeamAbbrev);
        SetText(gui->awayAbbrev, pd->awayTeamAbbrev);
    }
    if (playsSelection && pd) {
        SetImage(playsSelection->teamLogo, userIsHomeTeam ? pd->homeTile : pd->awayTile);
        SetText(playsSelection->teamName, userIsHomeTeam ? pd->homeTeamCity + " " + pd->homeTeamName
                                                         : pd->awayTeamCity + " " + pd->awayTeamName);
    }

    if (playersManager) {
        // Problems come back as text and are only logged; the match goes on with the players that
        // were made.
        for (const std::string& problem : playersManager->CreateTeamPlayers(1, userTeamIndex))
            engine().log.Write(problem);
        for (const std::string& problem : playersManager->CreateTeamPlayers(2, compTeamIndex))
            engine().log.Write(problem);
        playersManager->DeactivatePlayers();
    }
    if (gui) {
        gui->InitMatchupWindow();
        gui->InitPlayerStatsWindow();
        gui->InitPauseWindow();
    }
    if (fieldObjectsManager) {
        fieldObjectsManager->Init();
        fieldObjectsManager->SetFirstDown();
        fieldObjectsManager->SetYardline();
    }
    // The clock is still at 0, so this is the full quarter: 300 seconds give "5:00" and 180 give
    // "3:00". The fixed ":00" is right because GameLengthFor returns whole minutes. EndOfPeriod
    // puts the same text back for a new quarter.
    const int minutes = ((gameLength - static_cast<int>(std::ceil(clockTimer))) / 60) % 60;
    defaultClock = std::to_string(minutes) + ":00";
    if (gui) {
        SetText(gui->clockTxt, defaultClock);
        if (gui->formationInd) gui->formationInd->SetActive(false);
    }
    StartRoutine(StartGameIntro());

    // Only a match between two humans uses both panels side by side, so the first is moved here
    // and the second gets the team the first does not show.
    if (MatchKind() == QuickMatchType::PlayerVsPlayer && playsSelection && playsSelectionP2) {
        playsSelection->PlaceAt({-460.0f, 65.0f, 0.0f});
        if (pd) {
            SetImage(playsSelectionP2->teamLogo, userIsHomeTeam ? pd->awayTile : pd->homeTile);
            SetText(playsSelectionP2->teamName, userIsHomeTeam ? pd->awayTeamCity + " " + pd->awayTeamName
                                                               : pd->homeTeamCity + " " + pd->homeTeamName);
        }
    }
}

void MatchManager::OnDisable() {
    if (driveMatch) SubscribeToTouches(*this, false);
}

plat::Routine MatchManager::StartGameIntro() {
    // The wait is in game time. The announcer is looked up after it, so one that has gone by then
    // simply ends the routine.
    co_await plat::WaitGame(1.5);
    if (!announcerScript) co_return;
    PersistentData* pd = PersistentData::pd.get();
    // The number passed counts from week 13: week 13 gives 1 and week 15 gives 3.
    if (pd && pd->gameType == GameType::SeasonMode && pd->seasonWeek >= 13)
        announcerScript->PlayPlayoffIntro(pd->seasonWeek - 12);
    else
        announcerScript->PlayGameIntro();
}

// The user side opens on defence with the kick-return plays forced, which means it receives the
// first kickoff; getBallAtHalf is therefore false. The panel is set to defence and given its plays
// before it is shown.
void MatchManager::StartAIVsAIGame() {
    KESTRUNE_GUARD(playsSelection);
    playsSelection->init(1);
    currentMatchState = MatchState::userOnDefense;
    playsSelection->SetToDefense();
    playsSelection->ForceKickReturnPlays();
    getBallAtHalf = false;
    playsSelection->showPlaysUI();
}

// The first four steps are tried on each frame, whatever the play's state. A live play then takes
// step 5 and returns, so the snap and kick presses of step 6 are reached only between plays. A
// period that ends in step 2 clears allowSnap, which bars a snap later in the same frame.
void MatchManager::OnFrame() {
    if (!driveMatch || instance.get() != this) return;
    PlayersManager* players = playersManager.get();
    PlayManager* pm = playManager.get();
    MatchHud* hud = matchUIManager.get();
    const QuickMatchType kind = MatchKind();
    const bool computerMatch = IsComputerMatch(kind);

    // 1. Human-steered players.
    if (players) {
        players->MovePlayer1();
        players->MovePlayer2();
    }

    // 2. End of a period, from the clock shown.
    if (checkForEnd && !extendTime && hud && hud->displayMinutes <= 0.0f && hud->displaySeconds <= 0.0f)
        EndOfPeriod();

    // 3. Pre-snap pass circle.
    if (players && allowSnap && !(hud && hud->SelectingHotRouteReceiver()) &&
        MatchPadState::playSelectedWithCont && pm && pm->playType == PlayType::Pass &&
        (kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI))
        players->MovePassCirclePreSnap(IsUserOnOffense(), buttonPassing, buttonPassingP2);

    // 4. The ball's pose in the carrier's hands.
    if (players) players->UpdateBallHolder();

    // 5. A live play.
    if (pm && pm->playActive) {
        // In a computer match a live play takes no human switching or steering input from here on.
        if (computerMatch || !players) return;
        // Once the ball is loose or turned over, the side that had it may need to defend, so its
        // human may switch players too.
        const bool looseOrTurned = turnover || ballState == BallState::Loose;
        if (human::Action1WasPressed(userOne) && (IsUserOnDefense() || looseOrTurned))
            players->SetClosestPlayer(1);
        // The mirror of the case above: player two's side defends while the user side has the
        // ball.
        if (kind == QuickMatchType::PlayerVsPlayer && human::Action1WasPressed(userTwo) &&
            (IsUserOnOffense() || looseOrTurned))
            players->SetClosestPlayer2(2);
        players->UpdatePlayersForInput(IsUserOnOffense(), playTimer);
        return;
    }

    // 6. Between plays.
    const HashIDs* ids = hash.get();
    if (players && ids) players->UpdatePlayersShift(IsUserOnOffense(), *ids);
    KESTRUNE_GUARD(hud);
    // Counts frames between plays and stops at 99, the step taken from 98.
    if (hud->visibleTimer <= 98) ++hud->visibleTimer;
    // Testing for exactly 20 plays the cadence once as the counter passes. If the snap is not
    // allowed on that frame, it is not played later.
    if (hud->visibleTimer == 20 && allowSnap && soundOn && pm &&
        (pm->playType == PlayType::Run || pm->playType == PlayType::Pass) && qbAudioScript)
        qbAudioScript->playCadenceClip();
    MatchWindows* gui = MatchWindows::self.get();
    // An open panel or window holds back the snap, so a press meant for it does not also start the
    // play.
    const bool windowOpen = (playsSelection && playsSelection->open()) ||
                            (gui && (MatchWindows::Shown(gui->gameStatsWindow) || MatchWindows::Shown(gui->pauseWindow) ||
                                     MatchWindows::Shown(gui->playerStatsWindow)));
    // A counter set below 0 acts as a delay: from -10, the eleventh frame is the first to get past
    // this test.
    if (computerMatch || hud->visibleTimer < 1 || windowOpen) return;
    // Done before the allowSnap test, so the selected player is kept up to date while the snap is
    // still barred.
    if (players) players->SetUserPlayerIndex(IsUserOnOffense());
    if (!allowSnap || !pm || !players) return;

    const bool formationSubsOpen = gui && MatchWindows::Shown(gui->formationSubs);
    const plat::Vector2 pointer = PointerPosition(engine());
    if (pm->playType == PlayType::Run || pm->playType == PlayType::Pass) {
        // Player one may snap with the space key or the pad. The key skips the PadAllowsPlaySelect
        // test, which applies to the pad button alone.
        if (IsUserOnOffense() && !(hud && hud->SelectingHotRouteReceiver()) && !formationSubsOpen &&
            (SpaceWentDown(engine()) ||
             (human::Action1WasPressed(userOne) && PadAllowsPlaySelect()))) {
            // Player two defends here, and his selected player is stored before SnapBall starts
            // the play.
            if (kind == QuickMatchType::PlayerVsPlayer) players->savedDefPlayerP2 = players->userPlayerIndexP2;
            SnapBall(pointer);
        }
        // Player two snaps with his pad button only; the space key belongs to player one.
        if (kind == QuickMatchType::PlayerVsPlayer && IsUserOnDefense() && allowSnap &&
            !(hud && hud->SelectingHotRouteReceiver()) && human::Action1WasPressed(userTwo) &&
            PadAllowsPlaySelect()) {
            players->savedDefPlayer = players->userPlayerIndex;
            SnapBall(pointer);
        }
        return;
    }
    // Kicks: the kicking side's human works the meter.
    bool pressed = false;
    // On defence in a one-player match `pressed` stays false, so the human cannot work the
    // computer's kick.
    if (IsUserOnOffense())
        pressed = SpaceWentDown(engine()) ||
                  (human::Action1WasPressed(userOne) && PadAllowsPlaySelect());
    else if (kind == QuickMatchType::PlayerVsPlayer)
        pressed = human::Action1WasPressed(userTwo) && PadAllowsPlaySelect();
    if (pressed) SnapPress(pointer, false);
}

// One press on the kicking meter: from power to aim on a normal kick, else locked and kicked.
void MatchManager::SnapPress(plat::Vector2 position, bool) {
    KickControlScript* kick = kickScript.get();
    // A normal kick needs two presses: the first moves stage 1 to 2 and returns without a snap,
    // the second locks the meter at 3 and snaps. An onside kick goes from 1 straight to 3 on its
    // first press.
    if (kick && kick->kickState == 1 && !onsideKick) {
        kick->SetKickState(2);
        return;
    }
    // Without a kick meter the press still snaps the ball.
    if (kick) {
        kick->kickState = 3;
        kick->dir = 1;
    }
    SnapBall(position);
}

// Called by OnFrame when the shown clock reads zero. A level fourth quarter is sent back to play;
// otherwise the field is cleared, the clock reset, and the switch moves on to the next quarter,
// halftime or the end of the match.
void MatchManager::EndOfPeriod() {
    MatchHud* hud = matchUIManager.get();
    MatchWindows* gui = MatchWindows::self.get();
    if (quarter == 4 && userScore == compScore) {
        // A level fourth quarter goes on with 59 seconds, as often as needed; the safety net
        // below ends a match that would never end.
        const float extended = static_cast<float>(gameLength - 59);
        // With 300-second quarters an extension sets clockTimer to 241, which leaves 59 seconds.
        // The HUD's digits can still read zero on the next frame and bring the call back here;
        // finding the clock at exactly that value shows the extension was already given, so it is
        // not counted twice. The exact comparison holds because the same whole number was
        // assigned.
        if (clockTimer != extended) {
            if (levelExtensions < kMaxLevelExtensions) {
                ++levelExtensions;
                clockTimer = extended;
                if (gui) SetText(gui->clockTxt, "0:59");
                return;
            }
            // From here the match falls through to the default case and ends like any other, with
            // the scores level.
            matchEndedBySafetyNet = true;
            engine().log.Write("Match ended level after " + std::to_string(kMaxLevelExtensions) +
                               " extensions of the fourth quarter");
        } else {
            return;  // still at 0:00 shown until the clock runs again
        }
    }

    // Takes the shown clock off zero. Otherwise OnFrame would find it at 0:00 again on the next
    // frame and end the new quarter too.
    if (hud) hud->displayMinutes = 4.0f;
    if (playersManager) playersManager->DeactivatePlayers();
    if (hud) hud->HideOnScreenButtons();
    allowSnap = false;
    if (playManager) playManager->playOver = true;
    if (auto* input = engine().GetSystem<plat::InputSystem>()) input->pointer().cursorVisible = true;
    if (hud && hud->playerTxt) hud->playerTxt->text.clear();
    clockTimer = 0.0f;
    if (gui) SetText(gui->clockTxt, defaultClock);
    const QuickMatchType kind = MatchKind();
    // Used after the first and third quarters; halftime and the end of the match show their own
    // windows instead.
    auto showPanels = [&] {
        if (playsSelection) playsSelection->showPlaysUI();
        if (kind == QuickMatchType::PlayerVsPlayer && playsSelectionP2) playsSelectionP2->showPlaysUI();
    };
    PersistentData* pd = PersistentData::pd.get();
    // Achievements go by the difficulty chosen in the record, because DynamicDifficulty may have
    // moved the match's own value. That value is used only when there is no record.
    const int setupDifficulty = pd ? pd->difficulty : difficulty;
    switch (quarter) {
        case 1:
            quarter = 2;
            if (gui) SetText(gui->quarterTxt, "2nd");
            clockTimer = 0.0f;
            showPanels();
            break;
        case 2:
            quarter = 3;
            if (gui) SetText(gui->quarterTxt, "3rd");
            if (kickScript) kickScript->Deactivate();
            if (cameraScript) cameraScript->BeginHalfTimePan();
            if (gui) gui->ShowHalftime();
            timeoutCalled = true;
            // Has to be taken now, before second-half points change the scores; the end of the
            // match reads it for an achievement.
            halftimeMargin = compScore - userScore;
            ballOn = field::kKickoffSpot;
            ballOnHash = 0.0f;
            // The score bug's spot and arrow follow the ball to the second half's kickoff.
            if (fieldObjectsManager) fieldObjectsManager->SetYardline();
            if (gui) SetText(gui->downAndDistTxt, "1st & 10");
            if (BallScript* ball = ballScript.get())
                ball->Transform()->SetPosition({0.0f, 0.1f, field::kKickoffSpot});
            if (playersManager) playersManager->AISnapBall();
            break;
        case 3:
            quarter = 4;
            if (gui) SetText(gui->quarterTxt, "4th");
            clockTimer = 0.0f;
            showPanels();
            break;
        // The fourth quarter ends the match here. gameIsOver is set before the end window is
        // shown.
        default: {
            if (playersManager) playersManager->AISnapBall();
            if (cameraScript) cameraScript->BeginIntroPan();
            if (gui) gui->gameIsOver = true;
            if (kickScript) kickScript->Deactivate();
            AchievementManager* am = AchievementManager::am.get();
            if (am && pd && pd->seasonWeek == 15 && setupDifficulty <= 4) am->EarnAchievement(14);
            if (am && kind == QuickMatchType::CoachMode) am->EarnAchievement(15);
            if (announcerScript) announcerScript->PlayEndGame();
            // Runs ahead of the yardage test below and of the end window.
            if (matchStatsManager) matchStatsManager->SetGameStats();
            // Passing and rushing yards are added together: 120 and 79 qualify, 120 and 80 do not.
            if (am && matchStatsManager &&
                matchStatsManager->cPassYards + matchStatsManager->cRushYards <= 199)
                am->EarnAchievement(2);
            // A margin above 20 means the user side was at least 21 behind at halftime: 0-21 then
            // and 28-24 at the end qualifies.
            if (am && halftimeMargin > 20 && userScore > compScore && setupDifficulty <= 4)
                am->EarnAchievement(12);
            // Unlike the test above, this looks at the final margin alone: 28-7 is just enough.
            if (am && userScore - compScore >= 21 && setupDifficulty <= 4) am->EarnAchievement(13);
            if (gui) gui->ShowEndOfGame();
            break;
        }
    }
    // Reached after each real change of period. The two returns in the level fourth quarter come
    // earlier and leave runClock as it was.
    runClock = false;
}

// The touch counterpart of the presses in OnFrame, acting for player one alone. In a live play a
// touch switches to the closest player when his side defends or the ball is loose or turned over;
// between plays it snaps or works the kick meter.
void MatchManager::InputDown(plat::Vector2 inputPosition) {
    if (!driveMatch) return;
    const QuickMatchType kind = MatchKind();
    const bool computerMatch = IsComputerMatch(kind);
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    if (pm && pm->playActive) {
        if (!computerMatch && players && (IsUserOnDefense() || turnover || ballState == BallState::Loose))
            players->SetClosestPlayer(1);
        return;
    }
    MatchHud* hud = matchUIManager.get();
    MatchWindows* gui = MatchWindows::self.get();
    // The same conditions as in step 6 of OnFrame, so a touch cannot snap earlier than a key or
    // pad could.
    if (computerMatch || !hud || hud->visibleTimer <= 0 || !allowSnap || !pm || !players) return;
    if ((playsSelection && playsSelection->open()) ||
        (gui && (MatchWindows::Shown(gui->gameStatsWindow) || MatchWindows::Shown(gui->pauseWindow) ||
                 MatchWindows::Shown(gui->playerStatsWindow))))
        return;
    // Touch serves the user side only, so player two cannot snap or kick with it.
    if (!IsUserOnOffense()) return;
    if (pm->playType == PlayType::Run || pm->playType == PlayType::Pass) {
        if ((hud && hud->SelectingHotRouteReceiver()) || (gui && MatchWindows::Shown(gui->formationSubs))) return;
        if (kind == QuickMatchType::PlayerVsPlayer) players->savedDefPlayerP2 = players->userPlayerIndexP2;
        // The touched point is passed on as the snap position, where OnFrame passes the pointer's.
        SnapBall(inputPosition);
        return;
    }
    SnapPress(inputPosition, true);
}

// A release has no effect; snaps, kicks and switches all act on the touch going down.
void MatchManager::InputUp(plat::Vector2) {}

}  // namespace kestrune
