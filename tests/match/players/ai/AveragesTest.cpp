// The per-team, per-game averages of a run of headless matches: plays are credited to the side
// that ran them, tries are left out, kick returns go to the side that fielded the kick.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/PlayLog.h"
#include "scenes/HeadlessMatch.h"
#include "scenes/MatchAverages.h"

namespace kestrune {
namespace {

PlayLogEntry Play(PlayType type, bool home, PlayEndType end = PlayEndType::Tackle, bool tryPlay = false,
                  bool returned = false) {
    PlayLogEntry e;
    e.playType = type;
    e.homeOnOffence = home;
    e.endType = end;
    e.tryPlay = tryPlay;
    e.kickReturned = returned;
    return e;
}

TEST(MatchAverages, PlaysAreCreditedToTheSideThatRanThem) {
    const std::vector<PlayLogEntry> plays = {
        Play(PlayType::Run, true),
        Play(PlayType::Pass, true, PlayEndType::Incomplete),
        Play(PlayType::Pass, true, PlayEndType::Touchdown),
        Play(PlayType::Run, true, PlayEndType::Touchdown, true),      // a try: no offensive play
        Play(PlayType::FG, true, PlayEndType::MadeFG, true),          // a kicked try: no field goal
        Play(PlayType::Kickoff, true, PlayEndType::Tackle, false, true),  // away returns it
        Play(PlayType::Run, false),
        Play(PlayType::Punt, false, PlayEndType::Tackle, false, true),    // home returns it
        Play(PlayType::FG, true, PlayEndType::MadeFG),
        Play(PlayType::FG, false, PlayEndType::Incomplete),
        Play(PlayType::Punt, true, PlayEndType::OOB),
    };
    TeamBox home, away;
    home.score = 10;
    home.passYards = 30;
    home.rushYards = 15;
    home.sacks = 2;
    away.score = 0;
    away.rushYards = 5;
    PlayerBoxLine qb;
    qb.qbAtt = 4;
    qb.qbComp = 3;
    qb.qbInts = 1;
    home.players.push_back(qb);
    const MatchTally m = TallyMatch(plays, home, away);

    struct Row {
        const char* what;
        int got;
        int want;
    };
    const Row rows[] = {
        {"home offensive plays", m.home.offensivePlays, 3}, {"home runs", m.home.runPlays, 1},
        {"home passes", m.home.passPlays, 2},               {"away offensive plays", m.away.offensivePlays, 1},
        {"home field goals made", m.home.fieldGoalsMade, 1}, {"away field goals missed", m.away.fieldGoalsMissed, 1},
        {"home punts", m.home.punts, 1},                    {"away punts", m.away.punts, 1},
        {"home kick returns", m.home.kickReturns, 1},       {"away kick returns", m.away.kickReturns, 1},
        {"home yards", m.home.yards, 45},                   {"home attempts", m.home.passAttempts, 4},
        {"home completions", m.home.completions, 3},        {"home interceptions", m.home.interceptions, 1},
        {"home sacks", m.home.sacks, 2},                    {"home points", m.home.points, 10},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;

    const nlohmann::json a = AveragesJson({m});
    EXPECT_EQ(a["teamGames"].get<int>(), 2);
    EXPECT_DOUBLE_EQ(a["points"].get<double>(), 5.0);
    EXPECT_DOUBLE_EQ(a["offensivePlays"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(a["yardsPerPlay"].get<double>(), 50.0 / 4.0);
    EXPECT_DOUBLE_EQ(a["completionRate"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(a["interceptionRate"].get<double>(), 0.25);
    // No matches: zeros, not a division by zero.
    const nlohmann::json none = AveragesJson({});
    EXPECT_DOUBLE_EQ(none["yardsPerPlay"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(none["points"].get<double>(), 0.0);
}

}  // namespace
}  // namespace kestrune
