#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LoopFixture.h"
#include "match/FieldGeometry.h"
#include "match/PlayLog.h"

using namespace kestrune;

namespace {

class PlayLogLines : public test::LoopFixture {
protected:
    PlayLogLines() {
        log = t->CreateObject("PlayLog")->AddComponent<PlayLog>();
        mm->playLog = log;
    }
    // A snap from `ballOn` with the clock as the snap leaves it: running unless on a try.
    void Snap(PlayType type, float ballOn, bool tryPlay = false) {
        play->playType = type;
        play->playActive = true;
        play->playEndType = PlayEndType::OOB;
        mm->playTimer = 0;
        mm->afterPlayTimer = 0;
        mm->ballOn = ballOn;
        mm->firstDown = ballOn + field::kTenYards;
        mm->down = 1;
        mm->checkForEnd = false;
        mm->turnover = false;
        mm->fumbleOccured = false;
        mm->runningPat = tryPlay;
        mm->runClock = !tryPlay;
        players->ballThrown = false;
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        mm->SetBallState(BallState::Held);
        ball->object()->SetPosition({0.0f, 0.5f, ballOn});
        Frames(1);
    }
    // Ends the play with `carrier` down at z (none: nobody holds the ball) and closes its line.
    const PlayLogEntry& Close(PlayEndType type, PlayerAI* carrier, float z) {
        if (carrier) GiveBall(carrier, z);
        ball->object()->SetPosition({0.0f, 0.5f, z});
        mm->EndPlay(type);
        Frames(115);
        return log->entries.back();
    }

    PlayLog* log = nullptr;
};

// The clock of a line is the one shown when the ball was snapped, not after the first tick.
TEST_F(PlayLogLines, ClockIsTheOneAtTheSnap) {
    const struct {
        const char* name;
        int remaining;
        const char* shown;
    } cases[] = {
        {"a quarter's first snap", -1, ""},
        {"one second left", 1, "0:01"},
        {"a minute left", 60, "1:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.remaining < 0) mm->clockTimer = 0.0f;
        else ShowRemaining(c.remaining);
        const std::string expected =
            c.remaining < 0 ? MatchUIManager::ClockText(mm->gameLength / 60, mm->gameLength % 60) : c.shown;
        Snap(PlayType::Run, 20.0f);
        EXPECT_EQ(Close(PlayEndType::Incomplete, nullptr, 20.0f).clock, expected);
    }
}

// The column after the end type says what the play did: the ball lost, a kick, a safety.
TEST_F(PlayLogLines, WhatHappenedHasItsOwnColumn) {
    const struct {
        const char* name;
        PlayType type;
        bool tryPlay;
        bool thrown, turnover, fumble;
        PlayEndType end;
        float downAt;  // where the carrier (user slot 6) goes down; NaN: nobody holds the ball
        PlayEvent event;
        const char* column;
    } cases[] = {
        {"interception returned and tackled", PlayType::Pass, false, true, true, false, PlayEndType::Tackle, 15.0f,
         PlayEvent::Interception, "| Tackle | interception | gain -10 |"},
        {"fumble recovered by the defence", PlayType::Run, false, false, true, true, PlayEndType::Tackle, 22.0f,
         PlayEvent::FumbleLost, "| Tackle | fumble lost |"},
        {"catch, then a fumble lost", PlayType::Pass, false, true, true, true, PlayEndType::Tackle, 22.0f,
         PlayEvent::FumbleLost, "| fumble lost |"},
        {"field goal missed", PlayType::FG, false, true, false, false, PlayEndType::Incomplete, NAN,
         PlayEvent::FieldGoalMissed, "| Incomplete | field goal missed |"},
        {"kicked try missed is no field goal", PlayType::FG, true, true, false, false, PlayEndType::Incomplete, NAN,
         PlayEvent::None, "| Incomplete | - |"},
        {"punt", PlayType::Punt, false, true, true, false, PlayEndType::Tackle, 40.0f, PlayEvent::Punt,
         "| Tackle | punt |"},
        {"carrier down in his own end zone", PlayType::Run, false, false, false, false, PlayEndType::Tackle, -0.2f,
         PlayEvent::Safety, "| Safety | safety |"},
        {"plain run", PlayType::Run, false, false, false, false, PlayEndType::Tackle, 24.8f, PlayEvent::None,
         "| Tackle | - | gain 10 |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mm->clockTimer = 0.0f;
        Snap(c.type, 20.0f, c.tryPlay);
        players->ballThrown = c.thrown;
        mm->turnover = c.turnover;
        mm->fumbleOccured = c.fumble;
        const bool held = !std::isnan(c.downAt);
        const PlayLogEntry& e = Close(c.end, held ? User(6) : nullptr, held ? c.downAt : 20.0f);
        EXPECT_EQ(e.event, c.event);
        EXPECT_NE(e.Line().find(c.column), std::string::npos) << e.Line();
    }
}

}  // namespace
