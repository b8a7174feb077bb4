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

constexpr int kHolderDepthYards = 7;
constexpr int kLongFieldGoalYards = 40;

void FromBox(TeamTally& t, const TeamBox& box, const TeamBox& other) {
    t.points = box.score;
    t.yards = box.passYards + box.rushYards;
    t.rushYards = box.rushYards;
    t.passYards = box.passYards;
    t.sacks = box.sacks;
    t.sacked = other.sacks;
    t.turnovers = box.turnovers;
    for (const PlayerBoxLine& p : box.players) {
        t.passAttempts += p.qbAtt;
        t.completions += p.qbComp;
        t.interceptions += p.qbInts;
    }
}

void CountKick(TeamTally& t, const PlayLogEntry& e) {
    const bool made = e.endType == PlayEndType::MadeFG;
    if (e.tryPlay) {
        ++t.extraPoints;
        t.extraPointsMade += made ? 1 : 0;
        return;
    }
    ++(made ? t.fieldGoalsMade : t.fieldGoalsMissed);
    const bool long_ = FieldGoalYards(e.spot) >= kLongFieldGoalYards;
    ++(long_ ? t.longFieldGoals : t.shortFieldGoals);
    if (made) ++(long_ ? t.longFieldGoalsMade : t.shortFieldGoalsMade);
}

void CountRun(RunTally& r, const PlayLogEntry& e) {
    if (e.handoffSeconds >= 0.0f) {
        ++r.handoffs;
        r.handoffSeconds += e.handoffSeconds;
        r.engagedAtHandoff += e.engagedAtHandoff;
    }
    if (e.contactSeconds < 0.0f) return;
    ++r.contacts;
    r.contactSeconds += e.contactSeconds;
    r.contactYards += e.contactDepth / field::kYard;
    if (e.contactDepth < 0.0f) ++r.contactsBehindLine;
    r.byLine += e.contactBy == Toucher::Line ? 1 : 0;
    r.byLinebacker += e.contactBy == Toucher::Linebacker ? 1 : 0;
    r.byBack += e.contactBy == Toucher::Back ? 1 : 0;
}

void Add(TeamTally& sum, const TeamTally& t) {
    sum.runs.Add(t.runs);
    for (auto field : {&TeamTally::points, &TeamTally::offensivePlays, &TeamTally::yards, &TeamTally::runPlays,
                       &TeamTally::passPlays, &TeamTally::passAttempts, &TeamTally::completions,
                       &TeamTally::interceptions, &TeamTally::sacks, &TeamTally::punts, &TeamTally::fieldGoalsMade,
                       &TeamTally::fieldGoalsMissed, &TeamTally::kickReturns, &TeamTally::rushYards,
                       &TeamTally::passYards, &TeamTally::sacked, &TeamTally::turnovers,
                       &TeamTally::shortFieldGoalsMade, &TeamTally::shortFieldGoals, &TeamTally::longFieldGoalsMade,
                       &TeamTally::longFieldGoals, &TeamTally::extraPointsMade, &TeamTally::extraPoints})
        sum.*field += t.*field;
}

double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

nlohmann::json Kicks(int made, int attempted) {
    return {{"made", made}, {"attempted", attempted}, {"rate", Ratio(made, attempted)}};
}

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

int FieldGoalYards(float spot) {
    return static_cast<int>(std::lround((field::kGoalLine - spot + field::kEndZone) / field::kYard)) +
           kHolderDepthYards;
}

MatchTally TallyMatch(const std::vector<PlayLogEntry>& plays, const TeamBox& home, const TeamBox& away) {
    MatchTally m;
    FromBox(m.home, home, away);
    FromBox(m.away, away, home);
    for (const PlayLogEntry& e : plays) {
        TeamTally& offence = e.homeOnOffence ? m.home : m.away;
        TeamTally& receiving = e.homeOnOffence ? m.away : m.home;
        switch (e.playType) {
            case PlayType::Run:
            case PlayType::Pass:
                if (e.tryPlay) break;
                ++offence.offensivePlays;
                ++(e.playType == PlayType::Run ? offence.runPlays : offence.passPlays);
                if (e.playType == PlayType::Run) CountRun(offence.runs, e);
                break;
            case PlayType::FG:
                CountKick(offence, e);
                break;
            case PlayType::Punt:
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
    teamGames += 2;
    kestrune::Add(home, m.home);
    kestrune::Add(away, m.away);
}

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
            {"runs", RunsJson(sum.runs, sum.runPlays)}};
}

std::string TallySums::Text() const {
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
    std::snprintf(contact, sizeof contact,
                  "Runs: hand-off on %.0f%% of runs at %.2f s after the snap with %.2f defenders blocked; first "
                  "contact on %.0f%% at %.2f s, %.2f yards past the line (%.0f%% behind it), by the line %.0f%%, "
                  "linebackers %.0f%%, backs %.0f%%\n",
                  100.0 * r["handoffRate"].get<double>(), r["snapToHandoffSeconds"].get<double>(),
                  r["engagedAtHandoff"].get<double>(), 100.0 * r["contactRate"].get<double>(),
                  r["snapToContactSeconds"].get<double>(), r["contactYards"].get<double>(),
                  100.0 * r["contactBehindLine"].get<double>(), 100.0 * by["line"].get<double>(),
                  100.0 * by["linebacker"].get<double>(), 100.0 * by["back"].get<double>());
    return std::string(buf) + runs + contact;
}

namespace {
TallySums SumOf(const std::vector<MatchTally>& tallies) {
    TallySums sums;
    for (const MatchTally& m : tallies) sums.Add(m);
    return sums;
}
}  // namespace

nlohmann::json AveragesJson(const std::vector<MatchTally>& tallies) { return SumOf(tallies).Json(); }

std::string AveragesText(const std::vector<MatchTally>& tallies) { return SumOf(tallies).Text(); }

}  // namespace kestrune
