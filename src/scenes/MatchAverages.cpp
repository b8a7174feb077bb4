/*
 * Turns the play log and box scores of matches into sums per side, and those sums into averages as
 * JSON or text. TallyMatch takes scores, yards and passing totals from the boxes and counts plays,
 * kicks, pass flight, runs and causes of turnovers from the log. TallySums adds up matches with
 * home and away kept apart and divides only when the result is asked for, so rates are pooled over
 * all plays and not averaged match by match. The text is formatted from the JSON object, so both
 * show the same figures and the key names must agree between them.
 */
#include "scenes/MatchAverages.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "match/FieldGeometry.h"
#include "match/PlayLog.h"
#include "scenes/HeadlessMatch.h"

namespace kestrune {

namespace {

// Added to the distance from the ball's spot, because the kick is taken from behind it.
constexpr int kHolderDepthYards = 7;
// The bound belongs to the long group: a 39-yard kick is short, a 40-yard kick is long.
constexpr int kLongFieldGoalYards = 40;

// Fills the part of a tally that comes from the box score. Plain figures are assigned but passing
// figures are added up over all players, so the tally must start at zero.
void FromBox(TeamTally& t, const TeamBox& box, const TeamBox& other) {
    t.points = box.score;
    t.yards = box.passYards + box.rushYards;
    t.rushYards = box.rushYards;
    t.passYards = box.passYards;
    t.sacks = box.sacks;
    // Sacks suffered are the other side's sacks made: with 3 in the home box, the away tally gets
    // sacked = 3. This is what the sacks per dropback are computed from.
    t.sacked = other.sacks;
    t.turnovers = box.turnovers;
    for (const PlayerBoxLine& p : box.players) {
        t.passAttempts += p.qbAtt;
        t.completions += p.qbComp;
        t.interceptions += p.qbInts;
    }
}

// A miss's slot in the miss arrays, -1 when the kick is not booked as a miss.
int MissSlot(const PlayLogEntry& e) {
    // The slot is the enum value less one, as None takes no slot. Misses names the slots wide,
    // low, short and blocked, so the order of KickMiss and the names there have to change
    // together. A made kick gets -1 even if a miss reason is set.
    const KickMiss m = e.measures.kickMiss;
    if (e.endType == PlayEndType::MadeFG || m == KickMiss::None) return -1;
    return static_cast<int>(m) - 1;
}

void CountKick(TeamTally& t, const PlayLogEntry& e) {
    const bool made = e.endType == PlayEndType::MadeFG;
    const int miss = MissSlot(e);
    // Tries return before the field goal counters, which keeps extra points out of the field goal
    // totals and rates.
    if (e.tryPlay) {
        ++t.extraPoints;
        t.extraPointsMade += made ? 1 : 0;
        if (miss >= 0) ++t.extraPointMisses[static_cast<size_t>(miss)];
        return;
    }
    // Each field goal is booked by result and again by distance. One made from 45 yards raises
    // fieldGoalsMade, longFieldGoals and longFieldGoalsMade; one missed from 33 raises
    // fieldGoalsMissed and shortFieldGoals.
    ++(made ? t.fieldGoalsMade : t.fieldGoalsMissed);
    const bool long_ = FieldGoalYards(e.spot) >= kLongFieldGoalYards;
    ++(long_ ? t.longFieldGoals : t.shortFieldGoals);
    if (made) ++(long_ ? t.longFieldGoalsMade : t.shortFieldGoalsMade);
    // Reasons are kept for short misses only. A miss without a recorded reason has no slot, so the
    // reasons can add up to less than the misses.
    if (!long_ && miss >= 0) ++t.shortFieldGoalMisses[static_cast<size_t>(miss)];
}

// Lower bounds are inclusive: 9.9 air yards is band 1, 10 is band 2 and 20 is band 3. The result
// indexes the depth arrays, whose names stand in the same order in ByDepth.
int DepthBand(float airYards) {
    if (airYards < 0.0f) return 0;
    if (airYards < 10.0f) return 1;
    return airYards < 20.0f ? 2 : 3;
}

// Stores a distance as a whole number of hundredths, so 2.347 becomes 235. Integer sums come out
// the same in whatever order matches are added; PassFlight divides by 100 again.
int Hundredths(float v) { return static_cast<int>(std::lround(v * 100.0f)); }

// Called for every log entry, whatever its play type; thrown alone decides whether it counts.
// There is no test for tries, so a pass thrown on a try enters the flight and depth figures
// although TallyMatch leaves it out of the pass plays.
void CountPass(TeamTally& t, const PlayLogEntry& e) {
    const PlayMeasures::Pass& p = e.measures.pass;
    if (!p.thrown) return;
    ++t.passesThrown;
    t.flightMs += static_cast<int>(std::lround(p.flightSeconds * 1000.0f));
    t.defenderGapCentiUnits += Hundredths(p.defenderGap);
    t.receiverGapCentiUnits += Hundredths(p.receiverGap);
    // Strictly nearer: at equal distance the defender is not counted.
    if (p.defenderGap < p.receiverGap) ++t.defenderNearer;
    const size_t band = static_cast<size_t>(DepthBand(p.airYards));
    ++t.depthThrown[band];
    // A pass that is neither incomplete nor intercepted counts as caught, so a ball lost for
    // another reason after the catch still leaves a completion in its depth band.
    const bool caught = e.endType != PlayEndType::Incomplete && e.measures.turnover != TurnoverCause::Interception;
    if (caught) ++t.depthCompleted[band];
    // None takes no slot here either; Interceptors reads the slots as cover, lineman, linebacker
    // and back.
    if (e.measures.interceptor != Interceptor::None)
        ++t.interceptedBy[static_cast<size_t>(static_cast<int>(e.measures.interceptor) - 1)];
}

// Books the cause in the slot one below its enum value, in the order TallySums::Json names them:
// interception, tackle fumble, snap, pitch, loose ball. TallyMatch passes the side on offence, so
// that side is charged.
void CountTurnover(TeamTally& t, const PlayLogEntry& e) {
    if (e.measures.turnover != TurnoverCause::None)
        ++t.turnoversBy[static_cast<size_t>(static_cast<int>(e.measures.turnover) - 1)];
}

// A fourth-down run or pass that kept the ball and still handed it over: the next snap is the
// other side's, and not a kickoff.
bool LostOnDowns(const PlayLogEntry& e, const PlayLogEntry* next) {
    const bool scrimmage = e.playType == PlayType::Run || e.playType == PlayType::Pass;
    // The last play of the log has no successor to show who got the ball, so it is never counted.
    // Plays with a recorded turnover are left to CountTurnover and are not booked twice.
    if (!next || e.down != 4 || !scrimmage || e.tryPlay || e.measures.turnover != TurnoverCause::None) return false;
    if (e.endType == PlayEndType::Touchdown || e.endType == PlayEndType::Safety) return false;
    // A home run on fourth down followed by an away pass counts; followed by another home snap, it
    // made the distance and does not.
    return next->playType != PlayType::Kickoff && !next->tryPlay && next->homeOnOffence != e.homeOnOffence;
}

// N is deduced from both arrays, so adding arrays of different sizes does not compile.
template <size_t N>
void AddEach(std::array<int, N>& sum, const std::array<int, N>& v) {
    for (size_t i = 0; i < N; ++i) sum[i] += v[i];
}

void CountRun(RunTally& r, const PlayLogEntry& e) {
    // A negative time means the event did not happen. Hand-off and contact are tested apart, so a
    // run may count for one, both or neither.
    if (e.handoffSeconds >= 0.0f) {
        ++r.handoffs;
        r.handoffSeconds += e.handoffSeconds;
        r.engagedAtHandoff += e.engagedAtHandoff;
    }
    if (e.contactSeconds < 0.0f) return;
    ++r.contacts;
    r.contactSeconds += e.contactSeconds;
    // The depth is in field units and keeps its sign: contact behind the line lowers the sum of
    // yards as well as raising contactsBehindLine.
    r.contactYards += e.contactDepth / field::kYard;
    if (e.contactDepth < 0.0f) ++r.contactsBehindLine;
    // A first contact by none of these three kinds still counts in contacts, so the three shares
    // need not reach 100%.
    r.byLine += e.contactBy == Toucher::Line ? 1 : 0;
    r.byLinebacker += e.contactBy == Toucher::Linebacker ? 1 : 0;
    r.byBack += e.contactBy == Toucher::Back ? 1 : 0;
}

// Adds one side's tally to a running sum. A counter added to TeamTally has to be added here too,
// or it is filled for each match and then lost from the sums.
void Add(TeamTally& sum, const TeamTally& t) {
    sum.runs.Add(t.runs);
    // The braced list needs one common type, so it holds only pointers to members of the same
    // type; the arrays and the run tally are added separately.
    for (auto field : {&TeamTally::points, &TeamTally::offensivePlays, &TeamTally::yards, &TeamTally::runPlays,
                       &TeamTally::passPlays, &TeamTally::passAttempts, &TeamTally::completions,
                       &TeamTally::interceptions, &TeamTally::sacks, &TeamTally::punts, &TeamTally::fieldGoalsMade,
                       &TeamTally::fieldGoalsMissed, &TeamTally::kickReturns, &TeamTally::rushYards,
                       &TeamTally::passYards, &TeamTally::sacked, &TeamTally::turnovers,
                       &TeamTally::shortFieldGoalsMade, &TeamTally::shortFieldGoals, &TeamTally::longFieldGoalsMade,
                       &TeamTally::longFieldGoals, &TeamTally::extraPointsMade, &TeamTally::extraPoints,
                       &TeamTally::passesThrown, &TeamTally::flightMs, &TeamTally::defenderGapCentiUnits,
                       &TeamTally::receiverGapCentiUnits, &TeamTally::defenderNearer, &TeamTally::turnoversOnDowns})
        sum.*field += t.*field;
    AddEach(sum.depthThrown, t.depthThrown);
    AddEach(sum.depthCompleted, t.depthCompleted);
    AddEach(sum.interceptedBy, t.interceptedBy);
    AddEach(sum.turnoversBy, t.turnoversBy);
    AddEach(sum.shortFieldGoalMisses, t.shortFieldGoalMisses);
    AddEach(sum.extraPointMisses, t.extraPointMisses);
}

// An empty denominator gives 0, never infinity or NaN, so averages over no matches can still be
// written as JSON. A rate of 0 can therefore also mean that nothing was attempted.
double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// Carries the counts beside the rate, so that 0 of 0 can be told from 0 of 5.
nlohmann::json Kicks(int made, int attempted) {
    return {{"made", made}, {"attempted", attempted}, {"rate", Ratio(made, attempted)}};
}

// Brings the stored milliseconds and hundredths back to seconds and field units, as means per pass
// thrown. The closing speed divides total gap by total flight time and is not the mean of the
// passes' own speeds: 3 units in 1 s and 3 units in 3 s give 6 / 4 = 1.5, not 2.
nlohmann::json PassFlight(const TeamTally& s) {
    const double n = s.passesThrown;
    return {{"passes", s.passesThrown},
            {"flightSeconds", Ratio(s.flightMs / 1000.0, n)},
            {"defenderGap", Ratio(s.defenderGapCentiUnits / 100.0, n)},
            {"receiverGap", Ratio(s.receiverGapCentiUnits / 100.0, n)},
            // What the nearest defender must run to be at the spot as the ball comes down.
            {"defenderClosingSpeed", Ratio(s.defenderGapCentiUnits / 100.0, s.flightMs / 1000.0)},
            {"defenderNearerRate", Ratio(s.defenderNearer, n)}};
}

nlohmann::json ByDepth(const TeamTally& s) {
    nlohmann::json j;
    // Indexed by DepthBand's result, so the order must match it; BreakdownText looks the bands up
    // by these same keys.
    const char* names[kDepthBands] = {"behind", "short0to9", "medium10to19", "deep20plus"};
    for (size_t i = 0; i < kDepthBands; ++i)
        j[names[i]] = {{"thrown", s.depthThrown[i]},
                       {"completed", s.depthCompleted[i]},
                       {"rate", Ratio(s.depthCompleted[i], s.depthThrown[i])}};
    return j;
}

// Totals over all matches, not per game. Called for home and away separately, where the side is
// the one that threw the pass.
nlohmann::json Interceptors(const TeamTally& t) {
    return {{"cover", t.interceptedBy[0]}, {"lineman", t.interceptedBy[1]}, {"linebacker", t.interceptedBy[2]},
            {"back", t.interceptedBy[3]}};
}

// Gives the slots filled through MissSlot their names, for short field goals and extra points
// alike.
nlohmann::json Misses(const std::array<int, kKickMisses>& m) {
    return {{"wide", m[0]}, {"low", m[1]}, {"short", m[2]}, {"blocked", m[3]}};
}

// Two denominators are in use: how often something happened is per run play, and what it was like
// is per occurrence. With 10 runs, 8 hand-offs and 16 defenders engaged, handoffRate is 0.8 and
// engagedAtHandoff is 2.0.
nlohmann::json RunsJson(const RunTally& r, int runPlays) {
    return {{"handoffRate", Ratio(r.handoffs, runPlays)},
            {"snapToHandoffSeconds", Ratio(r.handoffSeconds, r.handoffs)},
            {"engagedAtHandoff", Ratio(r.engagedAtHandoff, r.handoffs)},
            {"contactRate", Ratio(r.contacts, runPlays)},
            {"snapToContactSeconds", Ratio(r.contactSeconds, r.contacts)},
            {"contactYards", Ratio(r.contactYards, r.contacts)},
            {"contactBehindLine", Ratio(r.contactsBehindLine, r.contacts)},
            {"firstContactBy",
             {{"line", Ratio(r.byLine, r.contacts)},
              {"linebacker", Ratio(r.byLinebacker, r.contacts)},
              {"back", Ratio(r.byBack, r.contacts)}}}};
}

}  // namespace

// The run counters are not in the member list that sums the rest of a TeamTally, so a new one must
// be added here to reach the totals.
void RunTally::Add(const RunTally& o) {
    handoffs += o.handoffs;
    handoffSeconds += o.handoffSeconds;
    engagedAtHandoff += o.engagedAtHandoff;
    contacts += o.contacts;
    contactSeconds += o.contactSeconds;
    contactYards += o.contactYards;
    contactsBehindLine += o.contactsBehindLine;
    byLine += o.byLine;
    byLinebacker += o.byLinebacker;
    byBack += o.byBack;
}

// Measures from the spot to the goal line and on through the end zone, turns field units into
// yards, rounds, and then adds the holder's depth. With an end zone 10 yards deep, a spot 20 yards
// out gives 20 + 10 + 7 = 37, and one 23 yards out gives 40, the first long kick.
int FieldGoalYards(float spot) {
    return static_cast<int>(std::lround((field::kGoalLine - spot + field::kEndZone) / field::kYard)) +
           kHolderDepthYards;
}

// The log must be in the order of play, because a loss on downs is recognised from the entry that
// follows.
MatchTally TallyMatch(const std::vector<PlayLogEntry>& plays, const TeamBox& home, const TeamBox& away) {
    MatchTally m;
    // Both boxes go into both calls, in swapped order, since each side needs the other's sacks.
    FromBox(m.home, home, away);
    FromBox(m.away, away, home);
    for (size_t i = 0; i < plays.size(); ++i) {
        const PlayLogEntry& e = plays[i];
        TeamTally& offence = e.homeOnOffence ? m.home : m.away;
        TeamTally& receiving = e.homeOnOffence ? m.away : m.home;
        // Passes and turnovers are counted before the switch, so they are booked for every play
        // type and for tries as well.
        CountPass(offence, e);
        CountTurnover(offence, e);
        if (LostOnDowns(e, i + 1 < plays.size() ? &plays[i + 1] : nullptr)) ++offence.turnoversOnDowns;
        switch (e.playType) {
            case PlayType::Run:
            case PlayType::Pass:
                // Leaves the switch only: a try by run or pass is neither an offensive play nor a
                // run or pass play, and its run figures are not gathered.
                if (e.tryPlay) break;
                ++offence.offensivePlays;
                ++(e.playType == PlayType::Run ? offence.runPlays : offence.passPlays);
                if (e.playType == PlayType::Run) CountRun(offence.runs, e);
                break;
            case PlayType::FG:
                CountKick(offence, e);
                break;
            case PlayType::Punt:
                // The punt belongs to the kicking side and its return to the other, so the two
                // counters go to different tallies.
                ++offence.punts;
                if (e.kickReturned) ++receiving.kickReturns;
                break;
            case PlayType::Kickoff:
                if (e.kickReturned) ++receiving.kickReturns;
                break;
        }
    }
    return m;
}

void TallySums::Add(const MatchTally& m) {
    // Each match is two team games, which makes the averages per team: 10 matches with 450 points
    // in all give 450 / 20 = 22.5.
    teamGames += 2;
    // The qualified name is needed because inside this class plain Add finds the member function
    // and hides the free one.
    kestrune::Add(home, m.home);
    kestrune::Add(away, m.away);
}

// Home and away are joined in a local sum, so the stored tallies stay untouched and more matches
// can be added afterwards. Figures named as plays, points or the like are per team and game; rates
// divide one sum by another, so a match with many passes weighs more than one with few.
nlohmann::json TallySums::Json() const {
    TeamTally sum;
    kestrune::Add(sum, home);
    kestrune::Add(sum, away);
    const double games = static_cast<double>(teamGames);
    auto per = [&](int v) { return Ratio(v, games); };
    return {{"teamGames", teamGames},
            {"points", per(sum.points)},
            {"offensivePlays", per(sum.offensivePlays)},
            {"yardsPerPlay", Ratio(sum.yards, sum.offensivePlays)},
            {"runPlays", per(sum.runPlays)},
            {"passPlays", per(sum.passPlays)},
            {"yardsPerCarry", Ratio(sum.rushYards, sum.runPlays)},
            {"yardsPerPassAttempt", Ratio(sum.passYards, sum.passAttempts)},
            {"completionRate", Ratio(sum.completions, sum.passAttempts)},
            {"interceptionRate", Ratio(sum.interceptions, sum.passAttempts)},
            {"interceptionRateHome", Ratio(home.interceptions, home.passAttempts)},
            {"interceptionRateAway", Ratio(away.interceptions, away.passAttempts)},
            {"sacks", per(sum.sacks)},
            {"sacksPerDropback", Ratio(sum.sacked, sum.passPlays)},
            {"turnovers", per(sum.turnovers)},
            {"punts", per(sum.punts)},
            {"fieldGoalsMade", per(sum.fieldGoalsMade)},
            {"fieldGoalsMissed", per(sum.fieldGoalsMissed)},
            {"fieldGoalsUnder40", Kicks(sum.shortFieldGoalsMade, sum.shortFieldGoals)},
            {"fieldGoals40Plus", Kicks(sum.longFieldGoalsMade, sum.longFieldGoals)},
            {"extraPoints", Kicks(sum.extraPointsMade, sum.extraPoints)},
            {"kickReturns", per(sum.kickReturns)},
            {"passFlight", PassFlight(sum)},
            {"completionByDepth", ByDepth(sum)},
            {"interceptedBy", {{"home", Interceptors(home)}, {"away", Interceptors(away)}}},
            {"turnoversBy",
             {{"interception", per(sum.turnoversBy[0])}, {"tackleFumble", per(sum.turnoversBy[1])},
              {"snap", per(sum.turnoversBy[2])}, {"pitch", per(sum.turnoversBy[3])},
              {"looseBall", per(sum.turnoversBy[4])}}},
            {"turnoversOnDowns", per(sum.turnoversOnDowns)},
            {"fieldGoalsUnder40Missed", Misses(sum.shortFieldGoalMisses)},
            {"extraPointsMissed", Misses(sum.extraPointMisses)},
            {"runs", RunsJson(sum.runs, sum.runPlays)}};
}

namespace {

// Expects the object built by TallySums::Json. The const operator[] does not create missing keys
// and must not be given one, so a key renamed there has to be renamed here.
std::string BreakdownText(const nlohmann::json& a) {
    const nlohmann::json& f = a["passFlight"];
    const nlohmann::json& d = a["completionByDepth"];
    const nlohmann::json& t = a["turnoversBy"];
    // Rates are stored from 0 to 1 and become percentages only in the text.
    auto band = [&](const char* name) { return 100.0 * d[name]["rate"].get<double>(); };
    auto who = [&](const char* side) {
        const nlohmann::json& i = a["interceptedBy"][side];
        return std::to_string(i["cover"].get<int>()) + "/" + std::to_string(i["lineman"].get<int>()) + "/" +
               std::to_string(i["linebacker"].get<int>()) + "/" + std::to_string(i["back"].get<int>());
    };
    auto misses = [&](const char* kind) {
        const nlohmann::json& m = a[kind];
        return std::to_string(m["wide"].get<int>()) + " wide, " + std::to_string(m["low"].get<int>()) + " low, " +
               std::to_string(m["short"].get<int>()) + " short, " + std::to_string(m["blocked"].get<int>()) +
               " blocked";
    };
    char buf[1024];
    // The strings returned by who and misses are temporaries that live until this call ends, so
    // their c_str() pointers are valid inside it but could not be kept. snprintf cuts the text at
    // the buffer's size, so longer wording needs a larger buffer.
    std::snprintf(buf, sizeof buf,
                  "Passes: flight %.2f s, nearest defender %.2f units from the spot (needs %.2f units/s), target "
                  "%.2f units, defender nearer %.1f%%; completions behind the line %.1f%%, 0-9 yards %.1f%%, "
                  "10-19 %.1f%%, 20+ %.1f%%; intercepted by cover/lineman/linebacker/back: home passes %s, away "
                  "passes %s\n"
                  "Turnovers per team and game: interceptions %.2f, tackle fumbles %.2f, snaps %.2f, pitches %.2f, "
                  "other loose balls %.2f; on downs %.2f (not counted as turnovers); field goals under 40 missed: "
                  "%s; extra points missed: %s\n",
                  f["flightSeconds"].get<double>(), f["defenderGap"].get<double>(),
                  f["defenderClosingSpeed"].get<double>(), f["receiverGap"].get<double>(),
                  100.0 * f["defenderNearerRate"].get<double>(), band("behind"), band("short0to9"),
                  band("medium10to19"), band("deep20plus"), who("home").c_str(), who("away").c_str(),
                  t["interception"].get<double>(), t["tackleFumble"].get<double>(), t["snap"].get<double>(),
                  t["pitch"].get<double>(), t["looseBall"].get<double>(), a["turnoversOnDowns"].get<double>(),
                  misses("fieldGoalsUnder40Missed").c_str(), misses("extraPointsMissed").c_str());
    return buf;
}

}  // namespace

std::string TallySums::Text() const {
    // Built once and shared by all parts of the text, BreakdownText included.
    const nlohmann::json a = Json();
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "Per team and game: points %.1f, offensive plays %.1f (runs %.1f, passes %.1f), yards per play "
                  "%.2f, completions %.1f%%, interceptions %.1f%% of passes, sacks %.2f, punts %.2f, field goals "
                  "made %.2f and missed %.2f, kick returns %.2f\n",
                  a["points"].get<double>(), a["offensivePlays"].get<double>(), a["runPlays"].get<double>(),
                  a["passPlays"].get<double>(), a["yardsPerPlay"].get<double>(),
                  100.0 * a["completionRate"].get<double>(), 100.0 * a["interceptionRate"].get<double>(),
                  a["sacks"].get<double>(), a["punts"].get<double>(), a["fieldGoalsMade"].get<double>(),
                  a["fieldGoalsMissed"].get<double>(), a["kickReturns"].get<double>());
    // Shown as made/attempted, such as 31/34, in place of a percentage that would hide how few
    // kicks there were.
    auto kicks = [&](const char* band) {
        const nlohmann::json& k = a[band];
        return std::to_string(k["made"].get<int>()) + "/" + std::to_string(k["attempted"].get<int>());
    };
    char runs[512];
    std::snprintf(runs, sizeof runs,
                  "Runs and passes: yards per carry %.2f, yards per pass attempt %.2f (sacks included), "
                  "interceptions %.1f%% of home passes and %.1f%% of away passes, sacks %.1f%% of dropbacks, "
                  "turnovers %.2f per team and game; field goals under 40 yards %s, 40 and over %s, extra points %s\n",
                  a["yardsPerCarry"].get<double>(), a["yardsPerPassAttempt"].get<double>(),
                  100.0 * a["interceptionRateHome"].get<double>(), 100.0 * a["interceptionRateAway"].get<double>(),
                  100.0 * a["sacksPerDropback"].get<double>(), a["turnovers"].get<double>(),
                  kicks("fieldGoalsUnder40").c_str(), kicks("fieldGoals40Plus").c_str(), kicks("extraPoints").c_str());
    const nlohmann::json& r = a["runs"];
    const nlohmann::json& by = r["firstContactBy"];
    char contact[512];
    // The shares after the contact rate are of runs that had a contact, not of all runs.
    std::snprintf(contact, sizeof contact,
                  "Runs: hand-off on %.0f%% of runs at %.2f s after the snap with %.2f defenders blocked; first "
                  "contact on %.0f%% at %.2f s, %.2f yards past the line (%.0f%% behind it), by the line %.0f%%, "
                  "linebackers %.0f%%, backs %.0f%%\n",
                  100.0 * r["handoffRate"].get<double>(), r["snapToHandoffSeconds"].get<double>(),
                  r["engagedAtHandoff"].get<double>(), 100.0 * r["contactRate"].get<double>(),
                  r["snapToContactSeconds"].get<double>(), r["contactYards"].get<double>(),
                  100.0 * r["contactBehindLine"].get<double>(), 100.0 * by["line"].get<double>(),
                  100.0 * by["linebacker"].get<double>(), 100.0 * by["back"].get<double>());
    // The first part is made a std::string because two character arrays cannot be joined with +.
    // Each part ends its own line.
    return std::string(buf) + runs + contact + BreakdownText(a);
}

namespace {
// Starts from empty sums on every call, so an empty list gives a report of zeros and repeated
// calls do not pile up.
TallySums SumOf(const std::vector<MatchTally>& tallies) {
    TallySums sums;
    for (const MatchTally& m : tallies) sums.Add(m);
    return sums;
}
}  // namespace

nlohmann::json AveragesJson(const std::vector<MatchTally>& tallies) { return SumOf(tallies).Json(); }

std::string AveragesText(const std::vector<MatchTally>& tallies) { return SumOf(tallies).Text(); }

}  // namespace kestrune
