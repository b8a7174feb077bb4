/*
 * Plays whole matches without a window and checks that they repeat, that their figures add up, and
 * that the options leading to them are read or refused correctly. The command line is followed in
 * the order a run takes: the arguments are parsed, a launch plan is made from the options and the
 * display, and the match command plays and writes its output. Each stage can refuse with exit code
 * 2, so a test first checks that the earlier stage let the options through. Text output is caught
 * in temporary streams and read back after the command returns.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/PersistentData.h"
#include "match/MatchFixture.h"

#include "scenes/CommandLine.h"
#include "scenes/HeadlessMatch.h"
#include "support/TestEngine.h"

using namespace kestrune;

namespace {

// Quarter setting 0 keeps the matches short. Only the seed is left to the caller, so two runs with
// one seed have the same options throughout.
HeadlessMatchOptions Short(uint64_t seed) {
    HeadlessMatchOptions o;
    o.quarters = 0;
    o.seed = seed;
    o.stallSeconds = 60.0;
    return o;
}

// Plays the match twice in one process, so state left over from the first run would also show as a
// difference. The hash tells that two runs part, while the play log and the JSON help to see
// where.
TEST(HeadlessMatch, SameSeedSameMatch) {
    const HeadlessMatchResult a = PlayHeadlessMatch(Short(7));
    const HeadlessMatchResult b = PlayHeadlessMatch(Short(7));
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.playLog, b.playLog);
    EXPECT_EQ(MatchJson(a).dump(), MatchJson(b).dump());
    EXPECT_EQ(a.hungPlays, 0);
    EXPECT_EQ(a.nanFrames, 0);
    // A match that cannot go on stops and says why; it never hangs.
    if (!a.finished) {
        EXPECT_FALSE(a.stopReason.empty());
    }
    EXPECT_FALSE(a.home.name.empty());
}

// gtest wants one fixture class for all tests of a suite. The HeadlessMatch suite uses plain TEST,
// so the tests that need the match fixture get a suite of their own.
class PoseCheck : public test::MatchFixture {};

// Every number of every pose counts, up the whole chain of parents, and an empty slot is passed.
TEST_F(PoseCheck, ANonFiniteNumberAnywhereInAPoseIsFound) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The ball is hung under this object, so a bad number in the hand's own pose can be found only
    // by walking up from the ball to its parent.
    plat::Object* hand = t->CreateObject("Hand");
    ball->Transform()->SetParent(hand);
    // A row spoils one number of one object. The pointer to member picks which, and the other of
    // position and rotation stays null and is passed over.
    const struct {
        const char* name;
        plat::Object* object;
        float plat::Vector3::*position;
        float plat::Quaternion::*rotation;
        float value;
    } cases[] = {
        {"a home body's x", User(0)->object(), &plat::Vector3::x, nullptr, inf},
        {"an away body's z", Comp(10)->object(), &plat::Vector3::z, nullptr, -inf},
        {"a body's turn", User(5)->object(), nullptr, &plat::Quaternion::w, nan},
        {"a body's lean", Comp(2)->object(), nullptr, &plat::Quaternion::y, nan},
        {"the ball's height", ball->Transform(), &plat::Vector3::y, nullptr, nan},
        {"the hand holding the ball", hand, nullptr, &plat::Quaternion::z, inf},
    };
    // Without this, a check that says yes to everything would pass the first half of each row.
    EXPECT_FALSE(AnyPoseNotFinite(*players, ball)) << "all finite";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both parts are saved before the change and put back after it. A NaN left behind would
        // make the following rows pass whatever they spoiled.
        const plat::Vector3 position = c.object->localPosition;
        const plat::Quaternion rotation = c.object->localRotation;
        if (c.position) c.object->localPosition.*c.position = c.value;
        if (c.rotation) c.object->localRotation.*c.rotation = c.value;
        EXPECT_TRUE(AnyPoseNotFinite(*players, ball));
        c.object->localPosition = position;
        c.object->localRotation = rotation;
        // Shows that the restored pose is finite again, so the next row starts from a good state.
        EXPECT_FALSE(AnyPoseNotFinite(*players, ball));
    }
    // Covers the two things that may be absent, a player in his slot and the ball, which must be
    // skipped and not followed.
    players->curUserPlayers[3].reset();
    EXPECT_FALSE(AnyPoseNotFinite(*players, nullptr)) << "an empty slot, no ball";
}

// The averages' figures agree with each other and with the play log of a real match.
TEST(HeadlessMatch, AveragesAddUpOverAShortMatch) {
    // Counts touchdowns and field goals from the play log on its own, then holds them and the box
    // scores against the tally. In both arrays 0 is home and 1 is away.
    const HeadlessMatchResult r = PlayHeadlessMatch(Short(11));
    int touchdowns[2] = {0, 0}, fieldGoals[2] = {0, 0};
    // The home score after the entry before. A touchdown that raises it is home's, and otherwise
    // away's: if home throws at 7 points and the catch is returned all the way, home still has 7
    // and the touchdown goes to away.
    int homeScore = 0;
    for (const PlayLogEntry& e : r.playEntries) {
        const int side = e.homeOnOffence ? 0 : 1;
        // A touchdown belongs to the side that scored it: an interception or a kick returned
        // all the way is the other side's.
        if (!e.tryPlay && e.endType == PlayEndType::Touchdown) ++touchdowns[e.homeScore > homeScore ? 0 : 1];
        // Counts attempts, made or missed, for the side on offence. Kicks on a try are left out
        // because the tally keeps those as extra points.
        if (!e.tryPlay && e.playType == PlayType::FG) ++fieldGoals[side];
        // Has to come after the touchdown check, which needs the score from before this play.
        homeScore = e.homeScore;
    }
    const TeamTally* sides[2] = {&r.tally.home, &r.tally.away};
    // Same order as the tallies, so 1 - s is the opponent: the sacks home has taken must equal the
    // sacks in away's box.
    const TeamBox* boxes[2] = {&r.home, &r.away};
    for (int s = 0; s < 2; ++s) {
        const TeamTally& t = *sides[s];
        struct Row {
            const char* what;
            int got;
            int want;
        };
        // The rows set a total against its parts, or against a count kept elsewhere. A play
        // counted in one place and missed in the other shows up as a difference in its row.
        const Row rows[] = {
            {"runs and passes", t.runPlays + t.passPlays, t.offensivePlays},
            {"rush and pass yards", t.rushYards + t.passYards, t.yards},
            {"sacks taken", t.sacked, boxes[1 - s]->sacks},
            {"field goals by band", t.shortFieldGoals + t.longFieldGoals, fieldGoals[s]},
            {"field goals made by band", t.shortFieldGoalsMade + t.longFieldGoalsMade, t.fieldGoalsMade},
            {"passes measured at the release", t.passesThrown, t.passAttempts},
            {"passes by depth", std::accumulate(t.depthThrown.begin(), t.depthThrown.end(), 0), t.passAttempts},
            {"interceptions by who caught them",
             std::accumulate(t.interceptedBy.begin(), t.interceptedBy.end(), 0), t.interceptions},
            {"turnovers by cause", std::accumulate(t.turnoversBy.begin(), t.turnoversBy.end(), 0), t.turnovers},
        };
        for (const Row& row : rows) EXPECT_EQ(row.got, row.want) << row.what << (s ? " (away)" : " (home)");
        EXPECT_LE(t.extraPoints, touchdowns[s]) << "a try follows a touchdown";
        EXPECT_LE(t.extraPointsMade, t.extraPoints);
        // Holds because a sack is counted among the pass plays, so leaving sacks out of passPlays
        // would break it along with the sum of runs and passes.
        EXPECT_LE(t.sacked, t.passPlays) << "a sack is a dropback";
    }
    // A match without plays would satisfy the equalities above with 0 on both sides, so at least
    // one play is demanded.
    EXPECT_GT(r.tally.home.offensivePlays + r.tally.away.offensivePlays, 0);
}

TEST(HeadlessMatch, OptionsOutOfRangeAreRefused) {
    const struct {
        const char* name;
        // Only the named field is set and the rest keep their defaults, so the reason given must
        // come from that one field.
        HeadlessMatchOptions options;
        const char* reason;
    } cases[] = {
        {"home team", {.home = 32}, "unknown team 32"},
        {"away team", {.away = -1}, "unknown team -1"},
        {"quarters", {.quarters = 4}, "quarters must be 0 to 3"},
        {"difficulty", {.difficulty = 0}, "difficulty must be 1"},
    };
    // The team count comes from the content and is handed to the check. The rows are written for
    // 32 teams, numbered 0 to 31, which makes 32 the first unknown one; another count ends the
    // test here.
    const int teams = HeadlessTeamCount();
    ASSERT_EQ(teams, 32);
    for (const auto& c : cases) {
        const plat::Status s = CheckHeadlessOptions(c.options, teams);
        EXPECT_FALSE(s.ok()) << c.name;
        EXPECT_NE(s.error().find(c.reason), std::string::npos) << s.error();
    }
    // One call at the ends of the ranges: the last and the first team, the longest quarters and
    // the highest difficulty are all still accepted.
    EXPECT_TRUE(CheckHeadlessOptions({.home = 31, .away = 0, .quarters = 3, .difficulty = 10}, teams).ok());
}

// The program name counts as an argument, so Parse({}) stands for a start without options and not
// for an empty argument list.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kestrune");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, VerboseAsksForTheDebugLogOnTheTerminal) {
    EXPECT_FALSE(Parse({}).options.verbose);
    EXPECT_TRUE(Parse({"--verbose"}).options.verbose);
}

// The rows hold three kinds of refusal: a value that is wrong in itself, an option that needs
// another one, and options that exclude each other. All are found while parsing, before anything
// is played. The message is searched for a part only, mostly the option's name.
TEST(CommandLine, BadValuesExitWithTwo) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--headless", "--match", "aivsai", "--quarters", "4"}, "--quarters"},
        {{"--headless", "--match", "aivsai", "--quarters", "-1"}, "--quarters"},
        {{"--headless", "--match", "aivsai", "--seed", "abc"}, "--seed"},
        {{"--headless", "--match", "aivsai", "--home", "two"}, "--home"},
        {{"--headless", "--match", "aivsai", "--matches", "0"}, "--matches"},
        {{"--headless", "--match", "pvp"}, "--match"},
        {{"--match", "aivsai", "--json"}, "need --headless"},
        {{"--json"}, "need --headless"},
        {{"--home", "3"}, "need --match"},
        {{"--headless", "--frames", "5", "--home", "3"}, "leave out --frames"},
        {{"--headless", "--frames", "5", "--json"}, "leave out --frames"},
        {{"--headless", "--match", "aivsai", "--frames", "10"}, "do not go with --headless --match"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--frobnicate"}, "frobnicate"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = Parse(c.args);
        EXPECT_EQ(p.exitCode, 2) << c.message;
        EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    }
}

// The numbers given are all different, so a value stored in the wrong field would be noticed.
TEST(CommandLine, MatchOptionsAreRead) {
    const ParsedCommandLine p = Parse({"--headless", "--match", "aivsai", "--home", "4", "--away", "9", "--quarters",
                                       "0", "--difficulty", "3", "--seed", "11", "--matches", "5", "--json",
                                       "--hash", "--log", "plays.txt"});
    ASSERT_EQ(p.exitCode, -1) << p.err;
    const CommandLineOptions& o = p.options;
    EXPECT_EQ(o.match, "aivsai");
    EXPECT_EQ(o.home, 4);
    EXPECT_EQ(o.away, 9);
    EXPECT_EQ(o.quarters, 0);
    EXPECT_EQ(o.difficulty, 3);
    EXPECT_EQ(o.seed, 11u);
    EXPECT_EQ(o.matches, 5);
    EXPECT_TRUE(o.json && o.hash);
    EXPECT_EQ(o.log, "plays.txt");
    // Help also ends the run, but as a success: 0, where -1 would mean to go on and 2 a refusal.
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
    // A match to watch in the window takes the match's set-up and the window's frame options.
    const ParsedCommandLine w = Parse({"--match", "aivsai", "--home", "2", "--frames", "900", "--screenshot", "m.png"});
    ASSERT_EQ(w.exitCode, -1) << w.err;
    EXPECT_FALSE(w.options.headless);
    EXPECT_EQ(w.options.home, 2);
    EXPECT_EQ(w.options.frames, 900);
}

// What runs: the window opens on the title, or on the match asked for; without a display a
// computer match is played headless with a message; a match with a person is never played
// headless.
TEST(CommandLine, LaunchPlans) {
    const struct {
        std::vector<const char*> args;
        // The display is passed in as a plain value, so the plans come out the same on a machine
        // with a screen and on one without.
        bool display;
        LaunchMode mode;
        // Empty where the plan plays no particular match: the title window, bare frames and the
        // refusals.
        std::optional<QuickMatchType> kind;
        const char* message;  // part of the message, "" for none
        int exitCode;
    } cases[] = {
        {{}, true, LaunchMode::Window, std::nullopt, "", 0},
        {{"--frames", "600"}, true, LaunchMode::Window, std::nullopt, "", 0},
        {{"--match", "playervsai", "--home", "5", "--quarters", "0"}, true, LaunchMode::Window,
         QuickMatchType::PlayerVsAI, "", 0},
        {{"--match", "aivsai"}, true, LaunchMode::Window, QuickMatchType::AIVsAI, "", 0},
        {{"--match", "playervsplayer"}, true, LaunchMode::Window, QuickMatchType::PlayerVsPlayer, "", 0},
        {{"--match", "coachmode"}, true, LaunchMode::Window, QuickMatchType::CoachMode, "", 0},
        {{}, false, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "the title menu needs the window", 0},
        {{"--match", "playervsai"}, false, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI,
         "playing a computer-against-computer match headless", 0},
        {{"--match", "aivsai"}, false, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "no display", 0},
        {{"--headless", "--match", "aivsai"}, true, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "", 0},
        {{"--headless"}, true, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "", 0},
        {{"--headless", "--home", "3", "--json"}, false, LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "", 0},
        {{"--headless", "--frames", "5"}, true, LaunchMode::HeadlessFrames, std::nullopt, "", 0},
        {{"--headless", "--match", "playervsai"}, true, LaunchMode::Exit, std::nullopt, "needs a person at the window", 2},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"}, true, LaunchMode::Exit, std::nullopt,
         "leave out --headless", 2},
        {{"--frames", "5", "--screenshot", "a.png"}, false, LaunchMode::Exit, std::nullopt, "no display", 2},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = Parse(c.args);
        // Even the rows that end in Exit parse without complaint, so their refusal comes from
        // PlanLaunch. Asking for playervsai with --headless is refused with 2, while asking for it
        // without a display falls back to a computer match and says so.
        ASSERT_EQ(p.exitCode, -1) << p.err;
        const LaunchPlan plan = PlanLaunch(p.options, c.display);
        const std::string what = (c.args.empty() ? std::string("(no options)") : c.args[0]) +
                                 (c.display ? " with a display" : " without a display");
        EXPECT_EQ(plan.mode, c.mode) << what;
        EXPECT_EQ(plan.kind, c.kind) << what;
        EXPECT_EQ(plan.exitCode, c.exitCode) << what;
        // An empty expectation is compared for equality, because searching for an empty text would
        // succeed on any message.
        if (*c.message) EXPECT_NE(plan.message.find(c.message), std::string::npos) << what << ": " << plan.message;
        else EXPECT_EQ(plan.message, "") << what;
    }
    // The set-up left out is the match record's.
    const PersistentData record;
    const CommandLineOptions o = Parse({}).options;
    // The defaults of the command line and of the record are kept in two places. A change to one
    // needs the same change in the other.
    EXPECT_EQ(o.home, record.userTeamIndex);
    EXPECT_EQ(o.away, record.compTeamIndex);
    EXPECT_EQ(o.quarters, record.quarterLength);
    EXPECT_EQ(o.difficulty, record.difficulty);
}

// Rewinds before reading, which the temporary streams need after being written to. For a file just
// opened it changes nothing.
std::string ReadAll(std::FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

// These two pass the parser and are refused by the command itself. 32 is a valid number on the
// command line, and only the count of teams shows that it is too high; whether the log can be
// written is likewise not known from its name.
TEST(CommandLine, UnknownTeamAndUnwritableLogExitWithTwo) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--headless", "--match", "aivsai", "--home", "32"}, "unknown team 32"},
        {{"--headless", "--match", "aivsai", "--log", "/nonexistent-folder/plays.txt"}, "cannot write the play log"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = Parse(c.args);
        ASSERT_EQ(p.exitCode, -1);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // The code is 2 as for a parsing error, and the reason goes to the error stream.
        EXPECT_EQ(RunMatchCommand(p.options, out, err), 2);
        EXPECT_NE(ReadAll(err).find(c.message), std::string::npos);
        std::fclose(out);
        std::fclose(err);
    }
}

// --json prints one object per match and the totals; the play log gets a line per play.
TEST(CommandLine, JsonAndLogOfTwoMatches) {
    test::TempDir dir;
    // Has to outlive the Parse call below, which is handed a pointer into this string.
    const std::string log = dir.path + "/plays.txt";
    const ParsedCommandLine p = Parse({"--headless", "--match", "aivsai", "--quarters", "0", "--seed", "3",
                                       "--matches", "2", "--json", "--log", log.c_str()});
    ASSERT_EQ(p.exitCode, -1);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // The code is kept for later, as the right value depends on whether both matches finished, and
    // that is read from the output.
    const int code = RunMatchCommand(p.options, out, err);
    // The parser throws on trailing text, so this also proves that the output is one JSON document
    // with nothing else printed around it.
    const nlohmann::json doc = nlohmann::json::parse(ReadAll(out));
    // Stops here on a wrong count, since the lines below index both matches. Two matches from seed
    // 3 must carry the seeds 3 and 4.
    ASSERT_EQ(doc["matches"].size(), 2u);
    EXPECT_EQ(doc["matches"][0]["seed"], 3);
    EXPECT_EQ(doc["matches"][1]["seed"], 4);
    EXPECT_EQ(doc["totals"]["matches"], 2);
    EXPECT_EQ(doc["totals"]["hungPlays"], 0);
    for (const char* field : {"home", "away", "hungPlays", "plays", "hash", "finished"})
        EXPECT_TRUE(doc["matches"][0].contains(field)) << field;
    // totals.finished counts the matches that came to an end. With 2 of 2 the command returns 0,
    // and with 1 of 2 it must return 1 although the JSON is complete.
    const bool allFinished = doc["totals"]["finished"] == 2;
    EXPECT_EQ(code, allFinished ? 0 : 1) << "an unfinished match is not reported as success";
    // Opened only after the command has returned, and read from the path given to --log, so it
    // shows what really reached the file.
    std::FILE* f = std::fopen(log.c_str(), "r");
    ASSERT_NE(f, nullptr);
    const std::string lines = ReadAll(f);
    std::fclose(f);
    // The log holds both matches one after the other under a heading with the seed, so the second
    // must not have overwritten the first.
    EXPECT_NE(lines.find("# seed 3"), std::string::npos);
    EXPECT_NE(lines.find("# seed 4"), std::string::npos);
    std::fclose(out);
    std::fclose(err);
}

}  // namespace
