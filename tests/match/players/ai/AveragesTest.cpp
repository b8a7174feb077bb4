// The per-team, per-game averages of a run of headless matches: plays are credited to the side
// that ran them, tries are left out, kick returns go to the side that fielded the kick.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/PlayLog.h"
#include "scenes/HeadlessMatch.h"
#include "scenes/MatchAverages.h"

namespace kestrune {
namespace {

// Builds short lists of plays by hand, turns them into home and away counts with TallyMatch, and
// feeds that tally to AveragesJson to check the averaged figures. Play fills the basic fields of a
// logged play; RunPlay and the lambdas of the breakdown test put further measures on top of it. A
// tally has two sources: the play list gives the counts of plays and kicks, the team boxes give
// score, yards, attempts, sacks and turnovers. The integer counts are checked before the averages,
// so a failure shows which of the two stages went wrong.
PlayLogEntry Play(PlayType type, bool home, PlayEndType end = PlayEndType::Tackle, bool tryPlay = false,
                  bool returned = false, float spot = 0.0f) {
    PlayLogEntry e;
    e.spot = spot;
    e.playType = type;
    e.homeOnOffence = home;
    e.endType = end;
    e.tryPlay = tryPlay;
    e.kickReturned = returned;
    return e;
}

TEST(MatchAverages, PlaysAreCreditedToTheSideThatRanThem) {
    // The side flag names the team that ran the play, so a returned kick counts for the other one:
    // home's kickoff gives away its one return, away's punt gives home its one. Home has four runs
    // and passes here but three offensive plays, because the touchdown run is a try.
    const std::vector<PlayLogEntry> plays = {
        Play(PlayType::Run, true),
        Play(PlayType::Pass, true, PlayEndType::Incomplete),
        Play(PlayType::Pass, true, PlayEndType::Touchdown),
        Play(PlayType::Run, true, PlayEndType::Touchdown, true),      // a try: no offensive play
        Play(PlayType::FG, true, PlayEndType::MadeFG, true),          // a kicked try: no field goal
        Play(PlayType::Kickoff, true, PlayEndType::Tackle, false, true),  // away returns it
        Play(PlayType::Run, false),
        Play(PlayType::Punt, false, PlayEndType::Tackle, false, true),    // home returns it
        Play(PlayType::FG, true, PlayEndType::MadeFG, false, false, 30.0f),   // 55 yards
        Play(PlayType::FG, false, PlayEndType::Incomplete, false, false, 40.0f),  // 34 yards
        Play(PlayType::FG, false, PlayEndType::MadeFG, false, false, 37.5f),  // 39 yards: the short band
        Play(PlayType::FG, false, PlayEndType::Incomplete, true),  // a missed kicked try
        Play(PlayType::Punt, true, PlayEndType::OOB),
    };
    // The boxes are not derived from the plays and do not agree with them: home has four pass
    // attempts here but two passes in the list. A figure taken from the wrong source therefore
    // comes out as a wrong number.
    TeamBox home, away;
    home.score = 10;
    home.passYards = 30;
    home.rushYards = 15;
    home.sacks = 2;
    home.turnovers = 3;
    away.score = 0;
    away.rushYards = 5;
    away.sacks = 1;
    // Attempts, completions and interceptions reach the tally through a player's line. Away gets
    // no line, so its attempts stay at zero.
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
    // Sacks cross over: the 2 that home made are the 2 that away suffered. Field goals split at 40
    // yards, so away's 34-yard miss and 39-yard make are both short, while home's 55-yard kick is
    // long. A kicked try counts as an extra point and in neither field goal band.
    const Row rows[] = {
        {"home offensive plays", m.home.offensivePlays, 3}, {"home runs", m.home.runPlays, 1},
        {"home passes", m.home.passPlays, 2},               {"away offensive plays", m.away.offensivePlays, 1},
        {"home field goals made", m.home.fieldGoalsMade, 1}, {"away field goals missed", m.away.fieldGoalsMissed, 1},
        {"home punts", m.home.punts, 1},                    {"away punts", m.away.punts, 1},
        {"home kick returns", m.home.kickReturns, 1},       {"away kick returns", m.away.kickReturns, 1},
        {"home yards", m.home.yards, 45},                   {"home attempts", m.home.passAttempts, 4},
        {"home completions", m.home.completions, 3},        {"home interceptions", m.home.interceptions, 1},
        {"home sacks", m.home.sacks, 2},                    {"home points", m.home.points, 10},
        {"home sacked", m.home.sacked, 1},                  {"away sacked", m.away.sacked, 2},
        {"home turnovers", m.home.turnovers, 3},            {"home rush yards", m.home.rushYards, 15},
        {"home long field goals", m.home.longFieldGoals, 1}, {"home long made", m.home.longFieldGoalsMade, 1},
        {"home short field goals", m.home.shortFieldGoals, 0},
        {"away short field goals", m.away.shortFieldGoals, 2}, {"away short made", m.away.shortFieldGoalsMade, 1},
        {"away field goals made", m.away.fieldGoalsMade, 1}, {"home extra points", m.home.extraPoints, 1},
        {"home extra points made", m.home.extraPointsMade, 1}, {"away extra points", m.away.extraPoints, 1},
        {"away extra points made", m.away.extraPointsMade, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;

    // One match is two team games, one for each side, so a per-game figure is the sum of both
    // sides over 2: points (10 + 0) / 2 = 5, offensive plays (3 + 1) / 2 = 2.
    const nlohmann::json a = AveragesJson({m});
    EXPECT_EQ(a["teamGames"].get<int>(), 2);
    EXPECT_DOUBLE_EQ(a["points"].get<double>(), 5.0);
    EXPECT_DOUBLE_EQ(a["offensivePlays"].get<double>(), 2.0);
    // Rates divide the sums of both sides and do not average two side rates: (45 + 5) yards over
    // (3 + 1) plays is 12.5, while the mean of home's 15 and away's 5 would be 10.
    EXPECT_DOUBLE_EQ(a["yardsPerPlay"].get<double>(), 50.0 / 4.0);
    EXPECT_DOUBLE_EQ(a["completionRate"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(a["interceptionRate"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(a["interceptionRateHome"].get<double>(), 0.25);
    // Away has no attempts, so this is a division by zero that has to come out as 0.
    EXPECT_DOUBLE_EQ(a["interceptionRateAway"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(a["yardsPerCarry"].get<double>(), 20.0 / 2.0);
    EXPECT_DOUBLE_EQ(a["yardsPerPassAttempt"].get<double>(), 30.0 / 4.0);
    // The divisor is the two logged pass plays, not the four attempts of the box, so the ratio can
    // pass 1.
    EXPECT_DOUBLE_EQ(a["sacksPerDropback"].get<double>(), 3.0 / 2.0);  // sacks taken over both sides' dropbacks
    EXPECT_DOUBLE_EQ(a["turnovers"].get<double>(), 1.5);
    EXPECT_EQ(a["fieldGoalsUnder40"]["attempted"].get<int>(), 2);
    EXPECT_DOUBLE_EQ(a["fieldGoalsUnder40"]["rate"].get<double>(), 0.5);
    EXPECT_EQ(a["fieldGoals40Plus"]["made"].get<int>(), 1);
    // One of two kicked tries was good. The run flagged as a try is not an attempt here; with it
    // the divisor would be 3.
    EXPECT_DOUBLE_EQ(a["extraPoints"]["rate"].get<double>(), 0.5);
    // No matches: zeros, not a division by zero.
    const nlohmann::json none = AveragesJson({});
    EXPECT_DOUBLE_EQ(none["yardsPerPlay"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(none["points"].get<double>(), 0.0);
}

// The breakdowns come from each play's measures: passes by depth band (an interception is no
// completion), the interceptor and the turnover's cause on the throwing side, misses of short
// field goals and tries by cause (a long miss and a made kick are not booked), and a fourth
// down handed over without a kick.
TEST(MatchAverages, BreakdownsFollowEachPlaysMeasures) {
    // Every pass gets the same flight of 1.5 seconds, so an average over any number of them equals
    // the figure of a single pass. Naming an interceptor also sets the turnover cause; the two are
    // separate fields and are tallied separately.
    auto pass = [](bool home, float airYards, PlayEndType end, Interceptor by = Interceptor::None) {
        PlayLogEntry e = Play(PlayType::Pass, home, end);
        e.measures.pass = {true, airYards, 1.5f, 2.0f, 4.0f};
        e.measures.interceptor = by;
        if (by != Interceptor::None) e.measures.turnover = TurnoverCause::Interception;
        return e;
    };
    // These kicks all belong to the away side, so their misses are looked up under away below.
    auto kick = [](bool tryPlay, float spot, PlayEndType end, KickMiss miss) {
        PlayLogEntry e = Play(PlayType::FG, false, end, tryPlay, false, spot);
        e.measures.kickMiss = miss;
        return e;
    };
    PlayLogEntry fumble = Play(PlayType::Run, true);
    fumble.measures.turnover = TurnoverCause::TackleFumble;
    PlayLogEntry fourth = Play(PlayType::Run, true);
    fourth.down = 4;
    // Whether a fourth down was lost is read from the side that runs the next play, so the order
    // in the list matters: home's fourth down is followed by an away play and counts, away's is
    // followed by another away play and does not.
    PlayLogEntry fourthKept = Play(PlayType::Run, false);  // a new set of downs: same side next
    fourthKept.down = 4;
    const std::vector<PlayLogEntry> plays = {
        pass(true, -2.0f, PlayEndType::Tackle),
        pass(true, 5.0f, PlayEndType::Incomplete),
        pass(true, 9.9f, PlayEndType::Touchdown),
        pass(true, 25.0f, PlayEndType::Tackle, Interceptor::Linebacker),
        pass(false, 12.0f, PlayEndType::Tackle, Interceptor::Cover),
        Play(PlayType::Pass, false, PlayEndType::Tackle),  // a sack: nothing thrown
        fumble,
        fourth,
        fourthKept,
        Play(PlayType::Run, false),
        kick(false, 40.0f, PlayEndType::Incomplete, KickMiss::Wide),   // 34 yards
        kick(false, 38.0f, PlayEndType::Incomplete, KickMiss::Short),  // 38 yards
        kick(false, 30.0f, PlayEndType::Incomplete, KickMiss::Wide),   // 55 yards: not in the short band
        kick(true, 40.8f, PlayEndType::Incomplete, KickMiss::Blocked),
        kick(true, 40.8f, PlayEndType::MadeFG, KickMiss::Short),       // made: no miss
    };
    // Empty boxes are enough, because everything checked in this test comes from the plays' own
    // measures.
    const MatchTally m = TallyMatch(plays, TeamBox{}, TeamBox{});
    // Depth bands are indexed 0 behind the line, 1 for 0 to 9 yards, 2 for 10 to 19 and 3 from 20
    // on, so 9.9 yards still falls in band 1. An intercepted pass ends in a tackle just as a
    // caught one does; the interceptor is what keeps it out of the completions. Four home passes
    // of 1.5 seconds make 6000 ms.
    const struct {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"home passes thrown", m.home.passesThrown, 4},
        {"away passes thrown", m.away.passesThrown, 1},
        {"home behind the line", m.home.depthThrown[0], 1},
        {"home behind completed", m.home.depthCompleted[0], 1},
        {"home 0-9 thrown", m.home.depthThrown[1], 2},
        {"home 0-9 completed", m.home.depthCompleted[1], 1},
        {"home 20+ thrown", m.home.depthThrown[3], 1},
        {"home 20+ completed", m.home.depthCompleted[3], 0},
        {"away 10-19 completed", m.away.depthCompleted[2], 0},
        {"home picked by a linebacker", m.home.interceptedBy[2], 1},
        {"away picked by the cover", m.away.interceptedBy[0], 1},
        {"home turnovers by interception", m.home.turnoversBy[0], 1},
        {"home turnovers by tackle fumble", m.home.turnoversBy[1], 1},
        {"home on downs", m.home.turnoversOnDowns, 1},
        {"away on downs", m.away.turnoversOnDowns, 0},
        {"away short field goals wide", m.away.shortFieldGoalMisses[0], 1},
        {"away short field goals short", m.away.shortFieldGoalMisses[2], 1},
        {"away tries blocked", m.away.extraPointMisses[3], 1},
        {"away tries short", m.away.extraPointMisses[2], 0},
        {"home flight ms", m.home.flightMs, 6000},
        {"home defender nearer", m.home.defenderNearer, 4},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.what;

    const nlohmann::json a = AveragesJson({m});
    EXPECT_DOUBLE_EQ(a["passFlight"]["flightSeconds"].get<double>(), 1.5);
    // The gap closes by 2.0 during a flight of 1.5 seconds.
    EXPECT_DOUBLE_EQ(a["passFlight"]["defenderClosingSpeed"].get<double>(), 2.0 / 1.5);
    // Of the two home passes in this band, the one for 9.9 yards was caught and the one for 5 was
    // not.
    EXPECT_DOUBLE_EQ(a["completionByDepth"]["short0to9"]["rate"].get<double>(), 0.5);
    EXPECT_EQ(a["interceptedBy"]["away"]["cover"].get<int>(), 1);
    // This is a figure per team game, not a share of the turnovers: one tackle fumble over two
    // team games is 0.5, while its share of the three turnovers would be a third.
    EXPECT_DOUBLE_EQ(a["turnoversBy"]["tackleFumble"].get<double>(), 0.5);
    EXPECT_EQ(a["extraPointsMissed"]["blocked"].get<int>(), 1);
    // The text names the interceptors in the order of the interceptedBy indices, cover at 0 and
    // linebacker at 2, so the two have to change together.
    EXPECT_NE(AveragesText({m}).find("intercepted by cover/lineman/linebacker/back"), std::string::npos);
}

// A negative hand-off or contact time means that the run had none. The depth is in field units
// relative to the line, and a negative one lies behind it.
PlayLogEntry RunPlay(float handoff, int engaged, float contact, Toucher by, float depth, bool tryPlay = false) {
    PlayLogEntry e = Play(PlayType::Run, true, PlayEndType::Tackle, tryPlay);
    e.handoffSeconds = handoff;
    e.engagedAtHandoff = engaged;
    e.contactSeconds = contact;
    e.contactBy = by;
    e.contactDepth = depth;
    return e;
}

// The hand-off and first-contact figures count the side's runs only, and average each figure
// over the runs that had it: a keeper has no hand-off, a touchdown run no contact.
TEST(MatchAverages, RunsCountTheirHandOffAndFirstContact) {
    // This play carries complete hand-off and contact figures and differs from a run in its type
    // alone, so it shows that the type decides what is counted.
    PlayLogEntry pass = RunPlay(0.5f, 4, 0.8f, Toucher::Back, 1.0f);
    pass.playType = PlayType::Pass;
    const std::vector<PlayLogEntry> plays = {
        RunPlay(0.6f, 3, 1.0f, Toucher::Line, -0.48f),
        RunPlay(0.8f, 1, 2.0f, Toucher::Linebacker, 0.96f),
        RunPlay(-1.0f, 0, 1.5f, Toucher::Back, 1.44f),      // the quarterback kept it
        RunPlay(1.0f, 2, -1.0f, Toucher::None, 0.0f),       // nobody touched him
        RunPlay(0.1f, 5, 0.1f, Toucher::Line, -2.0f, true),  // a try
        pass,
    };
    const MatchTally m = TallyMatch(plays, TeamBox{}, TeamBox{});
    // Home ran every play in the list, so nothing may spill over to away.
    EXPECT_EQ(m.away.runs.handoffs, 0);
    const RunTally& r = m.home.runs;
    // Four runs remain once the try and the pass are out. The hand-off times 0.6, 0.8 and 1.0
    // count and the keeper's -1 does not; the contacts at 1.0, 2.0 and 1.5 count and the untouched
    // run's -1 does not.
    EXPECT_EQ(r.handoffs, 3);
    EXPECT_EQ(r.contacts, 3);
    EXPECT_EQ(r.contactsBehindLine, 1);

    const nlohmann::json a = AveragesJson({m})["runs"];
    EXPECT_DOUBLE_EQ(a["handoffRate"].get<double>(), 3.0 / 4.0);
    EXPECT_NEAR(a["snapToHandoffSeconds"].get<double>(), 0.8, 1e-6);
    // The mean is (3 + 1 + 2) / 3 = 2. Counting the keeper's 0 engaged players as a fourth value
    // would pull it down to 1.5.
    EXPECT_DOUBLE_EQ(a["engagedAtHandoff"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(a["contactRate"].get<double>(), 3.0 / 4.0);
    EXPECT_NEAR(a["snapToContactSeconds"].get<double>(), 1.5, 1e-6);
    // The depths -0.48, 0.96 and 1.44 are -1, 2 and 3 yards. The untouched run's depth of 0 is a
    // filler, and including it would give 1 instead of 4/3.
    EXPECT_NEAR(a["contactYards"].get<double>(), (-1.0 + 2.0 + 3.0) / 3.0, 1e-5);  // 0.48 units a yard
    EXPECT_DOUBLE_EQ(a["contactBehindLine"].get<double>(), 1.0 / 3.0);
    // Shares are taken over the three contacts, so they add up to 1 although one of the four runs
    // had no contact.
    for (const char* by : {"line", "linebacker", "back"})
        EXPECT_DOUBLE_EQ(a["firstContactBy"][by].get<double>(), 1.0 / 3.0) << by;
}

// A kick's length: the spot's yards to the goal line, the end zone and the holder's depth.
TEST(MatchAverages, FieldGoalLengthCountsTheEndZoneAndTheHold) {
    // The goal line lies at 48, where 17 yards remain for the end zone and the hold. From 40.8 it
    // is 7.2 / 0.48 = 15 yards more, which makes 32. The spots 37.5 and 37.0 come to 38.9 and 39.9
    // yards and round to 39 and 40, one on each side of the limit between short and long field
    // goals.
    const struct {
        float spot;
        int yards;
    } rows[] = {{48.0f, 17}, {40.8f, 32}, {37.5f, 39}, {37.0f, 40}, {24.0f, 67}};
    for (const auto& r : rows) EXPECT_EQ(FieldGoalYards(r.spot), r.yards) << r.spot;
}

}  // namespace
}  // namespace kestrune
