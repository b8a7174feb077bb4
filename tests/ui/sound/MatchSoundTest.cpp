// A whole headless computer match on the null sound back end: its record of the clips started
// shows the announcer calling the game in order, each call with the play it describes, and the
// quarterback's snap count and cadence at every snap that has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenes/CommandLine.h"
#include "scenes/HeadlessMatch.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// "normalTackle_2" -> "normalTackle": the built-in clips are named after their list.
std::string ListOf(const std::string& clip) { return clip.substr(0, clip.rfind('_')); }

using Entries = std::vector<PlayLogEntry>;

// What a call says about the play it carries: `play` is that play's entry, `before` the entry
// of the play before it (a call made at a clean-up carries the next play), null when none.
struct Fit {
    const char* what;
    std::function<bool(const PlayLogEntry* play, const PlayLogEntry* before)> holds;
};

bool Is(const PlayLogEntry* p, PlayType t) { return p && p->playType == t; }
bool Ended(const PlayLogEntry* p, PlayEndType t) { return p && p->endType == t; }
bool Scrimmage(const PlayLogEntry* p) { return Is(p, PlayType::Run) || Is(p, PlayType::Pass); }
bool Down(const PlayLogEntry* p, int down) { return p && !p->tryPlay && p->down == down; }
bool Try(const PlayLogEntry* p) { return p && p->tryPlay; }

// The calls made while a play is set up, before its snap.
const std::set<std::string> kBeforeTheSnap = {
    "kickoffSelection", "onsideKickSelection", "puntSelection", "fgSelection", "twoPointConSel",
    "firstDown",        "firstGoal",           "firstDown10",   "secondDown",  "secondLong",
    "secondShort",      "thirdDown",           "thirdLong",     "thirdShort",  "fourthDown",
    "fourthLong",       "fourthShort"};

const std::map<std::string, Fit>& AnnouncerFits() {
    using P = const PlayLogEntry*;
    const auto pass = Fit{"a pass play", [](P p, P) { return Is(p, PlayType::Pass); }};
    const auto run = Fit{"a run", [](P p, P) { return Is(p, PlayType::Run); }};
    // A carrier tackled in an end zone is spotted there: a touchdown or a safety.
    const auto tackle = Fit{"a play ended by a tackle", [](P p, P) {
        return Ended(p, PlayEndType::Tackle) || Ended(p, PlayEndType::Touchdown) || Ended(p, PlayEndType::Safety);
    }};
    const auto live = Fit{"a play", [](P p, P) { return p != nullptr; }};
    const auto kickoff = Fit{"a kickoff", [](P p, P) { return Is(p, PlayType::Kickoff); }};
    const auto down = [](int d, const char* what, std::function<bool(float)> distance) {
        return Fit{what, [d, distance](P p, P) { return Down(p, d) && Scrimmage(p) && distance(p->yardsToGo); }};
    };
    const auto any = [](float) { return true; };
    const auto longer = [](float y) { return y > 12.0f; };
    const auto shorter = [](float y) { return y < 4.0f; };
    static const std::map<std::string, Fit> fits = {
        {"gameIntro", live},
        {"kickoffSelection", kickoff},
        {"onsideKickSelection", kickoff},
        {"firstKickoff", {"the opening kickoff", [](P p, P before) { return Is(p, PlayType::Kickoff) && !before; }}},
        {"puntSelection", {"a punt", [](P p, P) { return Is(p, PlayType::Punt); }}},
        {"fgSelection", {"a field goal", [](P p, P) { return Is(p, PlayType::FG) && !Try(p); }}},
        {"fgAttempt", {"a field goal", [](P p, P) { return Is(p, PlayType::FG); }}},
        {"madeFG", {"a good field goal", [](P p, P) { return Ended(p, PlayEndType::MadeFG) && !Try(p); }}},
        {"missedFG", {"a missed kick", [](P p, P) { return Is(p, PlayType::FG) && Ended(p, PlayEndType::Incomplete); }}},
        {"twoPointConSel", {"a two-point try", [](P p, P) { return Try(p) && Scrimmage(p); }}},
        {"firstDown", down(1, "first down", any)},
        {"firstGoal", down(1, "first down", any)},
        {"firstDown10", down(1, "first down", any)},
        {"secondDown", down(2, "second down", any)},
        {"secondLong", down(2, "second and long", longer)},
        {"secondShort", down(2, "second and short", shorter)},
        {"thirdDown", down(3, "third down", any)},
        {"thirdLong", down(3, "third and long", longer)},
        {"thirdShort", down(3, "third and short", shorter)},
        {"fourthDown", down(4, "fourth down", any)},
        {"fourthLong", down(4, "fourth and long", longer)},
        {"fourthShort", down(4, "fourth and short", shorter)},
        {"blitz", pass},
        {"passPlayStart", pass},
        {"qbInPocket", live},  // a quarterback still holding the ball behind the line, on any play
        {"throwingTheBall", pass},
        {"shortPass", pass},
        {"screenPass", pass},
        {"bulletPass", pass},
        {"longPass", pass},
        {"longPassLeft", pass},
        {"longPassRight", pass},
        {"longPassMid", pass},
        {"longPassEndzone", pass},
        {"completedPass", pass},
        {"completedLong", pass},
        {"droppedPass", pass},
        {"droppedPassMultiple", pass},
        {"interception", pass},
        {"incomplete", {"an incomplete pass", [](P p, P) { return Is(p, PlayType::Pass) && Ended(p, PlayEndType::Incomplete); }}},
        {"sacked", {"a sack", [](P p, P) { return Is(p, PlayType::Pass) && Ended(p, PlayEndType::Tackle); }}},
        {"sackedMultiple", {"a sack", [](P p, P) { return Is(p, PlayType::Pass) && Ended(p, PlayEndType::Tackle); }}},
        {"qbSccrambling", live},
        {"handoff", run},
        {"handoffToss", run},
        {"runningWithBall", run},
        {"runningOOB", {"a run out of bounds", [](P p, P) { return Ended(p, PlayEndType::OOB); }}},
        {"diving", live},
        {"tackleBroken", live},
        {"bigHits", live},
        {"fumble", live},
        {"normalTackle", tackle},
        {"normalTackleShort", tackle},
        {"normalTackleMed", tackle},
        {"tackledForLoss", tackle},
        {"playOverAfterLongGain", {"a gain of over 35 yards", [](P p, P) { return p && p->gain > 30; }}},
        {"touchdown", {"a touchdown", [](P p, P) { return Ended(p, PlayEndType::Touchdown) && !Try(p); }}},
        // Said at the tackle in the end zone, or by the clean-up (so with the next play).
        {"safety", {"a safety", [](P p, P before) { return Ended(p, PlayEndType::Safety) || Ended(before, PlayEndType::Safety); }}},
        {"madeTwoPointCon", {"after a good two-point try", [](P, P before) { return Try(before); }}},
        {"failedTwoPointCon", {"a two-point try", [](P p, P) { return Try(p); }}},
        {"failed4thDownCon", {"after a fourth-down play", [](P, P before) { return Down(before, 4) && Scrimmage(before); }}},
    };
    return fits;
}

// The first short match of seeds 7, 8, ... with a score, so the calls of a scoring play are
// heard; played once for all the tests.
const HeadlessMatchResult& ScoringMatch() {
    static const HeadlessMatchResult r = [] {
        HeadlessMatchResult m;
        for (uint64_t seed = 7; seed < 11; ++seed) {
            HeadlessMatchOptions o;
            o.quarters = 0;
            o.seed = seed;
            m = PlayHeadlessMatch(o);
            if (m.home.score + m.away.score > 0) break;
        }
        return m;
    }();
    return r;
}

TEST(MatchSound, TheAnnouncerCallsTheGameEachCallWithItsPlay) {
    const HeadlessMatchResult& r = ScoringMatch();
    ASSERT_TRUE(r.finished) << r.stopReason;
    const Entries& plays = r.playEntries;
    ASSERT_GT(plays.size(), 20u);
    const int count = static_cast<int>(plays.size());

    std::vector<std::string> calls;  // the announcer's lists in the order said
    int lastPlay = 0;
    double lastTime = 0.0;
    for (const HeadlessClip& c : r.clips) {
        const std::string where = ClipLine(c);
        EXPECT_GE(c.play, lastPlay) << where;
        EXPECT_GE(c.time, lastTime) << where;
        lastPlay = c.play;
        lastTime = c.time;
        if (c.source != "Announcer") continue;
        const std::string list = ListOf(c.clip);
        calls.push_back(list);
        if (list == "endGame") {
            EXPECT_EQ(c.play, count) << "the end of the game comes after the last play";
            continue;
        }
        ASSERT_LE(c.play, count) << where;
        const auto fit = AnnouncerFits().find(list);
        ASSERT_NE(fit, AnnouncerFits().end()) << "a call nobody expects in a computer match: " << where;
        const auto at = static_cast<size_t>(c.play);
        const PlayLogEntry* play = c.play < count ? &plays[at] : nullptr;
        const PlayLogEntry* before = c.play > 0 ? &plays[at - 1] : nullptr;
        // The clock runs between plays: a quarter can end after the next play was called, so a
        // call made before the snap may be for a play that never came.
        const bool newQuarter = before && (!play || play->quarter != before->quarter);
        if (newQuarter && kBeforeTheSnap.count(list)) continue;
        EXPECT_TRUE(fit->second.holds(play, before))
            << where << " should come with " << fit->second.what << ", not with play " << c.play << ": "
            << (play ? r.playLog[at] : "after the last play");
    }

    // The game in order: the intro or the kickoff first, the end last, and on the way runs,
    // passes, tackles and a score.
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.front() == "gameIntro" || calls.front() == "kickoffSelection" || calls.front() == "firstKickoff")
        << calls.front();
    EXPECT_LE(std::count(calls.begin(), calls.end(), "firstKickoff"), 1);
    // A line still being said when the game ends keeps the end-of-game line out (it waits for
    // nobody); when it is said, it is the last.
    const auto end = std::find(calls.begin(), calls.end(), "endGame");
    EXPECT_TRUE(end == calls.end() || end + 1 == calls.end());
    const struct {
        const char* group;
        std::set<std::string> lists;
    } groups[] = {
        {"kickoff", {"kickoffSelection", "firstKickoff"}},
        {"down and distance", {"firstDown", "secondDown", "secondLong", "secondShort", "thirdDown", "thirdLong", "thirdShort"}},
        {"run", {"handoff", "handoffToss", "runningWithBall"}},
        {"pass", {"passPlayStart", "throwingTheBall", "shortPass", "screenPass", "bulletPass", "longPass",
                  "completedPass", "completedLong", "incomplete"}},
        {"tackle", {"normalTackle", "normalTackleShort", "normalTackleMed", "tackledForLoss"}},
        {"score", {"touchdown", "madeFG", "safety", "madeTwoPointCon"}},
    };
    for (const auto& g : groups) {
        const bool heard = std::any_of(calls.begin(), calls.end(), [&](const std::string& l) { return g.lists.count(l); });
        EXPECT_TRUE(heard) << "no " << g.group << " call in the match";
    }
}

// The cadence waits for silence on the quarterback's source: only a crowd still cheering or
// booing from the play before may keep it out.
TEST(MatchSound, EverySnapHasItsCountAndEveryRunOrPassItsCadence) {
    const HeadlessMatchResult& r = ScoringMatch();
    ASSERT_TRUE(r.finished) << r.stopReason;
    const Entries& plays = r.playEntries;
    std::vector<int> snaps(plays.size() + 1), cadences(plays.size() + 1);
    std::vector<std::string> beforeSnap(plays.size() + 1);  // the source's clip before the snap count
    std::string last;
    for (const HeadlessClip& c : r.clips) {
        if (c.source != "QBAudio") continue;
        const std::string list = ListOf(c.clip);
        ASSERT_LE(c.play, static_cast<int>(plays.size())) << ClipLine(c);
        const auto at = static_cast<size_t>(c.play);
        if (list == "snapClips") {
            ++snaps[at];
            beforeSnap[at] = last;
        } else if (list == "cadenceClips") {
            ++cadences[at];
        } else {
            EXPECT_TRUE(list == "crowdCheer" || list == "crowdBoo" || list == "crowdDisapointed") << ClipLine(c);
        }
        last = list;
    }
    int heard = 0, scrimmagePlays = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE("play " + std::to_string(i) + ": " + r.playLog[i]);
        const bool kickoff = plays[i].playType == PlayType::Kickoff;
        const bool scrimmage = plays[i].playType == PlayType::Run || plays[i].playType == PlayType::Pass;
        EXPECT_EQ(snaps[i], kickoff ? 0 : 1);
        // A quarter's first play may follow a play set up (and its cadence called) before the
        // quarter ended.
        if (i > 0 && plays[i].quarter != plays[i - 1].quarter) continue;
        EXPECT_LE(cadences[i], scrimmage ? 1 : 0);
        if (!scrimmage) continue;
        ++scrimmagePlays;
        heard += cadences[i];
        if (cadences[i] == 0) {
            EXPECT_EQ(beforeSnap[i].rfind("crowd", 0), 0u) << "silent before: " << beforeSnap[i];
        }
    }
    EXPECT_GT(heard, scrimmagePlays / 2);
}

// The crowd's murmur starts with the match and loops: one start for the whole game.
TEST(MatchSound, TheStadiumMurmursFromTheStart) {
    const HeadlessMatchResult& r = ScoringMatch();
    ASSERT_FALSE(r.clips.empty());
    EXPECT_EQ(r.clips.front().source, "Stadium Sound");
    EXPECT_EQ(ListOf(r.clips.front().clip), "ambience");
    EXPECT_EQ(std::count_if(r.clips.begin(), r.clips.end(), [](const HeadlessClip& c) { return c.source == "Stadium Sound"; }), 1);
}

std::string ReadAll(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

// The command line writes the same record, a line a clip; a sound log it cannot write is
// refused before the match.
TEST(MatchSound, TheCommandWritesTheSoundLog) {
    const HeadlessMatchResult& r = ScoringMatch();
    test::TempDir dir;
    const std::string seed = std::to_string(r.seed);
    const struct {
        std::string path;
        int code;
        const char* error;
    } cases[] = {{dir.path + "/sounds.txt", 0, ""},
                 {"/nonexistent-folder/sounds.txt", 2, "cannot write the sound log"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const char* argv[] = {"kestrune",  "--headless", "--match", "aivsai",       "--quarters",
                              "0",         "--seed",     seed.c_str(), "--sound-log", c.path.c_str()};
        const ParsedCommandLine p = ParseCommandLine(static_cast<int>(std::size(argv)), argv);
        ASSERT_EQ(p.exitCode, -1) << p.err;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(RunMatchCommand(p.options, out, err), c.code);
        EXPECT_NE(ReadAll(err).find(c.error), std::string::npos);
        std::fclose(out);
        std::fclose(err);
        if (c.code != 0) continue;
        std::string want;
        for (const HeadlessClip& clip : r.clips) want += ClipLine(clip) + "\n";
        std::FILE* f = std::fopen(c.path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ReadAll(f), want);
        std::fclose(f);
    }
}

}  // namespace
}  // namespace kestrune
