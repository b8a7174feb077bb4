#include "scenes/MatchAverages.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "match/PlayLog.h"
#include "scenes/HeadlessMatch.h"

namespace kestrune {

namespace {

void FromBox(TeamTally& t, const TeamBox& box) {
    t.points = box.score;
    t.yards = box.passYards + box.rushYards;
    t.sacks = box.sacks;
    for (const PlayerBoxLine& p : box.players) {
        t.passAttempts += p.qbAtt;
        t.completions += p.qbComp;
        t.interceptions += p.qbInts;
    }
}

double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

}  // namespace

MatchTally TallyMatch(const std::vector<PlayLogEntry>& plays, const TeamBox& home, const TeamBox& away) {
    MatchTally m;
    FromBox(m.home, home);
    FromBox(m.away, away);
    for (const PlayLogEntry& e : plays) {
        TeamTally& offence = e.homeOnOffence ? m.home : m.away;
        TeamTally& receiving = e.homeOnOffence ? m.away : m.home;
        switch (e.playType) {
            case PlayType::Run:
            case PlayType::Pass:
                if (e.tryPlay) break;
                ++offence.offensivePlays;
                ++(e.playType == PlayType::Run ? offence.runPlays : offence.passPlays);
                break;
            case PlayType::FG:
                if (e.tryPlay) break;
                ++(e.endType == PlayEndType::MadeFG ? offence.fieldGoalsMade : offence.fieldGoalsMissed);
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
    for (const TeamTally* t : {&m.home, &m.away}) {
        ++teamGames;
        points += t->points;
        offensivePlays += t->offensivePlays;
        yards += t->yards;
        runPlays += t->runPlays;
        passPlays += t->passPlays;
        passAttempts += t->passAttempts;
        completions += t->completions;
        interceptions += t->interceptions;
        sacks += t->sacks;
        punts += t->punts;
        fieldGoalsMade += t->fieldGoalsMade;
        fieldGoalsMissed += t->fieldGoalsMissed;
        kickReturns += t->kickReturns;
    }
}

nlohmann::json TallySums::Json() const {
    const double games = static_cast<double>(teamGames);
    auto per = [&](long v) { return Ratio(static_cast<double>(v), games); };
    return {{"teamGames", teamGames},
            {"points", per(points)},
            {"offensivePlays", per(offensivePlays)},
            {"yardsPerPlay", Ratio(static_cast<double>(yards), static_cast<double>(offensivePlays))},
            {"runPlays", per(runPlays)},
            {"passPlays", per(passPlays)},
            {"completionRate", Ratio(static_cast<double>(completions), static_cast<double>(passAttempts))},
            {"interceptionRate", Ratio(static_cast<double>(interceptions), static_cast<double>(passAttempts))},
            {"sacks", per(sacks)},
            {"punts", per(punts)},
            {"fieldGoalsMade", per(fieldGoalsMade)},
            {"fieldGoalsMissed", per(fieldGoalsMissed)},
            {"kickReturns", per(kickReturns)}};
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
    return buf;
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
