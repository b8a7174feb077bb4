// The referee's rulings after a play: down, distance, score, try, kickoff and possession.
#include "PlaysFixture.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

using State = MatchManager::MatchState;

class CleanUp : public PlaysFixture {};

// One row holds the state written by hand before CleanUpPlay and the state it must leave. Spots
// are measured from the attacking side's own goal line, with the goal it attacks at 48, so a
// change of possession turns 20 into 48 - 20 = 28.
struct Ruling {
    const char* name;
    // The play as it ended.
    bool userAttacked;
    PlayType type;
    PlayEndType end;
    float ballOn;
    int down;
    // The line to gain is a spot on the field, not a distance to go. It may lie past the goal
    // line, as in the touchdown row with 52.8.
    float firstDown;
    // True when the ball changed sides during the play, as on an interception or a return. A
    // failed fourth down leaves it false, and CleanUpPlay must still hand the ball over.
    bool turnover;
    bool try_;
    bool onside;
    // Scores before the cleanup. A made field goal is already counted in them, so its row has 3
    // before and 3 after; touchdowns, safeties and two-point tries are added by the call.
    int userScore, compScore;
    // The ruling.
    float nextBallOn;
    int nextDown;
    float nextFirstDown;
    bool userAttacksNext;
    int userScoreAfter, compScoreAfter;
    bool tryNext;
    // Page the first panel must show: 3 for an ordinary down, 7 for a try, 8 for a kickoff or the
    // free kick after a safety.
    int p1Page;
    // Equal to userAttacksNext in each row, but checked separately, because the panel keeps a side
    // of its own that could fall out of step with the match.
    bool p1OnOffense;
};

constexpr float kNoLine = -1.0f;  // the line to gain is not checked

TEST_F(CleanUp, PlayOutcomesGiveTheRightDownScoreAndPossession) {
    // A tackle at 25.0 is past the line at 24.8, so the new line is 25.0 + 4.8 = 29.8; at 22.0 the
    // down goes from 2 to 3 and the line stays. The punt dead at 40.0 becomes 8.0 for the
    // receivers, with the line at 12.8. Some rulings replace the spot altogether: 40.8 for a try,
    // 16.8 for a kickoff, 12.0 after a safety, 9.6 for a touchback.
    const Ruling cases[] = {
        {"first down", true, PlayType::Run, PlayEndType::Tackle, 25.0f, 2, 24.8f, false, false, false, 0, 0,
         25.0f, 1, 29.8f, true, 0, 0, false, 3, true},
        {"short of the line", true, PlayType::Pass, PlayEndType::Tackle, 22.0f, 2, 24.8f, false, false, false, 0, 0,
         22.0f, 3, 24.8f, true, 0, 0, false, 3, true},
        {"pick-six: the interceptors attack the try from 40.8", true, PlayType::Pass, PlayEndType::Touchdown, 30.0f,
         2, 34.8f, true, false, false, 0, 0, 40.8f, 1, 48.0f, false, 0, 6, true, 7, false},
        {"punt-return touchdown: the try is not a fifth down", false, PlayType::Punt, PlayEndType::Touchdown, -0.5f,
         4, 19.2f, true, false, false, 0, 0, 40.8f, 1, 48.0f, true, 6, 0, true, 7, true},
        {"touchdown short of the line to gain: the try has the goal to go", true, PlayType::Run,
         PlayEndType::Touchdown, 48.5f, 2, 52.8f, false, false, false, 0, 0, 40.8f, 1, 48.0f, true, 6, 0, true, 7,
         true},
        {"two-point try made", true, PlayType::Pass, PlayEndType::Touchdown, 47.0f, 1, 51.8f, false, true, false, 6,
         0, 16.8f, 1, 21.6f, true, 8, 0, false, 8, true},
        {"two-point try failed", true, PlayType::Run, PlayEndType::Tackle, 47.5f, 1, 51.8f, false, true, false, 6, 0,
         16.8f, 1, 21.6f, true, 6, 0, false, 8, true},
        {"safety at -0.1: free kick from 12 by the side that conceded", true, PlayType::Run, PlayEndType::Tackle,
         -0.1f, 2, 10.0f, false, false, false, 0, 0, 12.0f, 1, 16.8f, true, 0, 2, false, 8, true},
        {"safety on a punt: still the free kick, no change at the spot", false, PlayType::Punt, PlayEndType::Tackle,
         -0.3f, 4, 8.0f, false, false, false, 3, 0, 12.0f, 1, 16.8f, false, 5, 0, false, 8, false},
        {"touchback 48.5 after an interception", true, PlayType::Pass, PlayEndType::Tackle, 48.5f, 2, 30.0f, true,
         false, false, 0, 0, 9.6f, 1, 14.4f, false, 0, 0, false, 3, false},
        {"failed fourth down changes hands at the spot", true, PlayType::Run, PlayEndType::Tackle, 20.0f, 4, 22.0f,
         false, false, false, 0, 0, 28.0f, 1, 32.8f, false, 0, 0, false, 3, false},
        {"punt", true, PlayType::Punt, PlayEndType::Tackle, 40.0f, 4, 30.0f, true, false, false, 0, 0, 8.0f, 1,
         12.8f, false, 0, 0, false, 3, false},
        {"made field goal: kickoff", false, PlayType::FG, PlayEndType::MadeFG, 30.0f, 4, 33.0f, false, false, false,
         0, 3, 16.8f, 1, 21.6f, false, 0, 3, false, 8, false},
        {"onside recovery: the kicking side keeps it with a first down", true, PlayType::Kickoff, PlayEndType::Tackle,
         21.0f, 1, 21.6f, false, false, true, 0, 0, 21.0f, 1, 25.8f, true, 0, 0, false, 3, true},
        {"kickoff dead untouched beyond the goal line: the receivers' touchback", true, PlayType::Kickoff,
         PlayEndType::Incomplete, 38.4f, 1, 21.6f, false, false, false, 0, 0, 9.6f, 1, 14.4f, false, 0, 0, false, 3,
         false},
        {"kickoff returned", false, PlayType::Kickoff, PlayEndType::Tackle, 20.0f, 1, 21.6f, true, false, false, 0, 0,
         28.0f, 1, 32.8f, true, 0, 0, false, 3, true},
    };
    // The rows share one match, so each writes its whole starting state again. A runningPat left
    // over from the row before would turn an ordinary play into a try.
    for (const Ruling& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(c.userAttacked);
        (c.userAttacked ? p1Panel->SetToOffense() : p1Panel->SetToDefense());
        // This has to come after the side is set: turning a closed panel to offence brings back
        // the ordinary page and would undo the kickoff page.
        if (c.type == PlayType::Kickoff) (c.userAttacked ? p1Panel->ForceKickoffPlays() : p1Panel->ForceKickReturnPlays());
        mm->userScore = c.userScore;
        mm->compScore = c.compScore;
        mm->quarter = 1;
        // The timer counts up towards gameLength, so zero means the whole quarter is left and the
        // panel may open.
        mm->clockTimer = 0.0f;
        mm->ballOn = c.ballOn;
        mm->ballOnHash = 0.5f;
        mm->down = c.down;
        mm->firstDown = c.firstDown;
        mm->turnover = c.turnover;
        mm->runningPat = c.try_;
        mm->onsideKick = c.onside;
        mm->extendTime = false;
        // The ending is written straight into the play, without MatchManager::EndPlay, so the rows
        // test the rulings of CleanUpPlay alone.
        play->playType = c.type;
        play->playEndType = c.end;

        play->CleanUpPlay();

        EXPECT_FLOAT_EQ(mm->ballOn, c.nextBallOn);
        EXPECT_EQ(mm->down, c.nextDown);
        if (c.nextFirstDown != kNoLine) {
            EXPECT_FLOAT_EQ(mm->firstDown, c.nextFirstDown);
        }
        // On a kickoff the kicking side counts as the offence. That is why the side that made the
        // field goal is still attacking afterwards.
        EXPECT_EQ(mm->IsUserOnOffense(), c.userAttacksNext);
        EXPECT_EQ(mm->userScore, c.userScoreAfter);
        EXPECT_EQ(mm->compScore, c.compScoreAfter);
        EXPECT_EQ(mm->runningPat, c.tryNext);
        EXPECT_EQ(p1Panel->currentFormation, c.p1Page);
        EXPECT_EQ(p1Panel->onOffense, c.p1OnOffense);
        EXPECT_TRUE(p1Panel->open()) << "time remains, so the next call opens the panel";
        EXPECT_TRUE(mm->checkForEnd);
        EXPECT_EQ(hud->visibleTimer, 101);
        const plat::Vector3 b = ball->Transform()->position();
        // The ball object must follow the ruling, with z along the field and x across it.
        // Comparing with the values after the call catches a spot that was turned around while the
        // ball stayed behind.
        EXPECT_FLOAT_EQ(b.z, mm->ballOn);
        EXPECT_FLOAT_EQ(b.x, mm->ballOnHash + 0.1f);
        // Closed again, so that an open panel in the next row can only come from that row's
        // cleanup.
        p1Panel->hidePlaysUI();
    }
}

// The play comes in as a plain tackle. Its spot behind the goal line makes CleanUpPlay rewrite the
// ending, so whoever reads playEndType afterwards sees Safety and not Tackle.
TEST_F(CleanUp, ASafetyEndsWithTheSafetyAndNoRunningClock) {
    Attacking(true);
    Spot(-0.1f, 3);
    play->playType = PlayType::Run;
    play->playEndType = PlayEndType::Tackle;
    mm->runClock = true;
    play->CleanUpPlay();
    EXPECT_EQ(play->playEndType, PlayEndType::Safety);
    EXPECT_FALSE(mm->runClock);
}

// At 0:00 the panel stays shut unless there is something left to play: a fourth quarter that is
// level, or the try after a touchdown.
TEST_F(CleanUp, ThePanelsOpenOnlyWhilePlayCanGoOn) {
    const struct {
        const char* name;
        int quarter;
        int remaining;
        int userScore, compScore;
        bool touchdownAfterTheTime;
        bool opens;
    } cases[] = {
        {"time left", 2, 30, 0, 7, false, true},
        {"time up", 2, 0, 0, 7, false, false},
        {"a level fourth quarter at 0:00", 4, 0, 10, 10, false, true},
        {"fourth quarter decided at 0:00", 4, 0, 10, 13, false, false},
        {"a touchdown after the time ran out: its try", 2, 0, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(true);
        Spot(20.0f, 1);
        p1Panel->hidePlaysUI();
        p2Panel->hidePlaysUI();
        mm->quarter = c.quarter;
        ShowRemaining(c.remaining);
        mm->userScore = c.userScore;
        mm->compScore = c.compScore;
        // Raised by hand, because EndPlay, which raises it for such a touchdown, is not part of
        // this test.
        mm->extendTime = c.touchdownAfterTheTime;
        mm->runningPat = false;
        mm->turnover = false;
        play->playType = PlayType::Run;
        play->playEndType = c.touchdownAfterTheTime ? PlayEndType::Touchdown : PlayEndType::Tackle;
        play->CleanUpPlay();
        EXPECT_EQ(p1Panel->open(), c.opens);
        EXPECT_FALSE(p2Panel->open()) << "the second panel is player two's, in a two-player match only";
    }
}

// Two rounds of EndPlay and CleanUpPlay. The first scores the touchdown and sets up the try, the
// second ends the try and must drop both runningPat and extendTime.
TEST_F(CleanUp, ATouchdownInTheLastShownSecondGetsItsTryAndNoTryFlagOutlivesIt) {
    for (float left : {0.5f, 0.0f}) {
        SCOPED_TRACE(left);
        Attacking(true);
        Spot(40.0f, 2);
        mm->quarter = 2;
        mm->userScore = mm->compScore = 0;
        mm->clockTimer = static_cast<float>(mm->gameLength) - left;  // 0:00 shows either way
        // Half a second left already counts as time up. If it did not, the panel would open for
        // the try in any case and the checks on extendTime would show little.
        ASSERT_TRUE(mm->TimeIsUp());
        mm->runningPat = false;
        mm->extendTime = false;
        mm->turnover = false;
        play->playType = PlayType::Pass;
        mm->EndPlay(PlayEndType::Touchdown);
        EXPECT_TRUE(mm->extendTime);
        p1Panel->hidePlaysUI();
        play->CleanUpPlay();
        // Six and not twelve: over the two calls the points are booked once.
        EXPECT_EQ(mm->userScore, 6);
        EXPECT_TRUE(mm->runningPat);
        EXPECT_TRUE(p1Panel->open()) << "the try is still played";
        EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kSpecialTeamsPage);

        // The try fails; the period may end now, and nothing of the try is left over.
        mm->EndPlay(PlayEndType::Incomplete);
        p1Panel->hidePlaysUI();
        play->CleanUpPlay();
        EXPECT_FALSE(mm->runningPat);
        EXPECT_FALSE(mm->extendTime);
        EXPECT_FALSE(p1Panel->open());
    }
}

TEST_F(CleanUp, FourthDownForcesTheSpecialTeamsPageOnBothSidesPanels) {
    for (bool userAttacks : {true, false}) {
        SCOPED_TRACE(userAttacks);
        Attacking(userAttacks);
        (userAttacks ? p1Panel->SetToOffense() : p1Panel->SetToDefense());
        // Third down with 4.8 to go, and the play ends where it began, so fourth down must follow.
        Spot(20.0f, 3, 4.8f);
        mm->turnover = false;
        mm->runningPat = false;
        play->playType = PlayType::Run;
        play->playEndType = PlayEndType::Tackle;
        play->CleanUpPlay();
        ASSERT_EQ(mm->down, 4);
        EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kSpecialTeamsPage);
        EXPECT_EQ(p1Panel->onOffense, userAttacks);
        // The page number is the same for both sides but the plays on it differ, so the address
        // tells which set was loaded.
        EXPECT_EQ(p1Panel->formation, userAttacks ? &lib->specialOffPlays : &lib->specialDefPlays);
        EXPECT_FALSE(p1Panel->flipBtns->activeSelf());
    }
}

TEST_F(CleanUp, TheComputersNextOffenceIsChosenWhenTheUserDefends) {
    Attacking(false);
    Spot(20.0f, 1);
    // Emptied first, so that a play found afterwards was chosen during this cleanup.
    play->savedOffPlay = nullptr;
    play->playType = PlayType::Run;
    play->playEndType = PlayEndType::Tackle;
    play->CleanUpPlay();
    ASSERT_NE(play->savedOffPlay, nullptr);
    const int code = play->savedOffPlay->playType;
    // The codes 1 and 2 are the run and pass plays. After a first-down tackle at 20.0 nothing
    // calls for a punt or a field goal.
    EXPECT_TRUE(code == 1 || code == 2);
}

// A higher fatigue value means a fresher player. Recovery adds ten and stops at 100, so 50 becomes
// 60, while 95 becomes 100 and not 105.
TEST_F(CleanUp, EveryRosterPlaceGetsItsStaminaBackAfterTheRunIsCharged) {
    players->userTeamAtt->fatigue[40] = 50.0f;  // on the bench
    players->compTeamAtt->fatigue[0] = 95.0f;
    Attacking(true);
    Spot(20.0f, 1);
    play->playType = PlayType::Run;
    play->playEndType = PlayEndType::Tackle;
    play->CleanUpPlay();
    EXPECT_FLOAT_EQ(players->userTeamAtt->fatigue[40], 60.0f);
    EXPECT_FLOAT_EQ(players->compTeamAtt->fatigue[0], 100.0f);
}

}  // namespace
