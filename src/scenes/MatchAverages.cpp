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

nlohmann::json AveragesJson(const std::vector<MatchTally>& tallies) {
    TeamTally sum;
    for (const MatchTally& m : tallies)
        for (const TeamTally* t : {&m.home, &m.away}) {
            sum.points += t->points;
            sum.offensivePlays += t->offensivePlays;
            sum.yards += t->yards;
            sum.runPlays += t->runPlays;
            sum.passPlays += t->passPlays;
            sum.passAttempts += t->passAttempts;
            sum.completions += t->completions;
            sum.interceptions += t->interceptions;
            sum.sacks += t->sacks;
            sum.punts += t->punts;
            sum.fieldGoalsMade += t->fieldGoalsMade;
            sum.fieldGoalsMissed += t->fieldGoalsMissed;
            sum.kickReturns += t->kickReturns;
        }
    const double games = 2.0 * static_cast<double>(tallies.size());
    auto per = [&](int v) { return Ratio(v, games); };
    return {{"teamGames", static_cast<int>(games)},
            {"points", per(sum.points)},
            {"offensivePlays", per(sum.offensivePlays)},
            {"yardsPerPlay", Ratio(sum.yards, sum.offensivePlays)},
            {"runPlays", per(sum.runPlays)},
            {"passPlays", per(sum.passPlays)},
            {"completionRate", Ratio(sum.completions, sum.passAttempts)},
            {"interceptionRate", Ratio(sum.interceptions, sum.passAttempts)},
            {"sacks", per(sum.sacks)},
            {"punts", per(sum.punts)},
            {"fieldGoalsMade", per(sum.fieldGoalsMade)},
            {"fieldGoalsMissed", per(sum.fieldGoalsMissed)},
            {"kickReturns", per(sum.kickReturns)}};
}

std::string AveragesText(const std::vector<MatchTally>& tallies) {
    const nlohmann::json a = AveragesJson(tallies);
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

}  // namespace kestrune
