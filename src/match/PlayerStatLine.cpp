/*
 * Turns one roster row and its match counters into the texts of a statistics row. SetStats picks
 * the side on show, Cells builds the texts in display order, and PasserRating and
 * CompletionPercentage supply a quarterback's derived figures. Nothing is cached, so SetStats must
 * run again to show newer counters.
 */
#include "match/PlayerStatLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/TeamAttributes.h"
#include "match/MatchStatsManager.h"
#include "match/players/PlayersManager.h"
#include "match/MatchWindows.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

std::string Whole(int v) { return std::to_string(v); }

// Under the default rounding mode a tie goes to the even neighbour: 62.5 gives 62, 87.5 gives 88.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

double PlayerStatLine::PasserRating(int completions, int attempts, int yards, int touchdowns, int interceptions) {
    if (attempts <= 0) return 0.0;
    // A double, so the divisions below keep their fractions; in integers 20 / 30 would be 0.
    const double att = attempts;
    auto term = [](double t) { return std::clamp(t, 0.0, 2.375); };
    const double a = term((completions / att - 0.3) / 0.2);
    const double b = term((yards / att - 3.0) * 0.25);
    const double c = term((touchdowns / att) / 0.05);
    const double d = term((0.095 - interceptions / att) / 0.04);
    return (a + b + c + d) * 100.0 / 6.0;
}

std::string PlayerStatLine::CompletionPercentage(int completions, int attempts) {
    if (attempts <= 0) return "0%";
    std::string text = Whole(RoundHalfEven(static_cast<double>(completions) / attempts * 100.0));
    text += '%';
    return text;
}

// The push order matters, since SetStats pairs cells with text fields by index. Three identity
// cells come first, then 6 for offense, 5 for defense or 9 for a quarterback.
std::vector<std::string> PlayerStatLine::Cells(playerType type, const TeamAttributes& roster, const TeamStats& s,
                                               int row) {
    std::vector<std::string> cells;
    // A bad row yields no cells, so SetStats then leaves its fields as they were.
    if (row < 0 || row >= TeamAttributes::playersOnRoster) return cells;
    const size_t r = static_cast<size_t>(row);
    cells.push_back(roster.position[r]);
    std::string number(1, '#');
    number += Whole(roster.number[r]);
    cells.push_back(std::move(number));
    cells.push_back(roster.playerName[r]);
    auto stat = [&](const TeamStats::Column& c) { return Whole(TeamStats::Get(c, row)); };
    switch (type) {
        case playerType::offense:
            for (const auto* c : {&s.rushes, &s.rushYards, &s.receptions, &s.recYards, &s.tds, &s.drops})
                cells.push_back(stat(*c));
            break;
        case playerType::defense:
            for (const auto* c : {&s.tackles, &s.sacks, &s.knockDowns, &s.ints, &s.fumRec}) cells.push_back(stat(*c));
            break;
        case playerType::quarterback: {
            const int comp = TeamStats::Get(s.qbComp, row);
            const int att = TeamStats::Get(s.qbAtt, row);
            const double rating = PasserRating(comp, att, TeamStats::Get(s.qbPassYards, row),
                                               TeamStats::Get(s.qbTds, row), TeamStats::Get(s.qbInts, row));
            cells.push_back(Whole(RoundHalfEven(rating)));
            cells.push_back(Whole(comp));
            cells.push_back(Whole(att));
            cells.push_back(CompletionPercentage(comp, att));
            for (const auto* c : {&s.qbPassYards, &s.qbTds, &s.qbInts, &s.rushYards, &s.tds}) cells.push_back(stat(*c));
            break;
        }
    }
    return cells;
}

void PlayerStatLine::SetStats() {
    MatchStatsManager* stats = MatchStatsManager::instance.get();
    PlayersManager* players = PlayersManager::instance.get();
    KESTRUNE_GUARD(stats && players);
    // Without a window the user's side is taken. The same flag picks roster and counters, so both
    // describe one team.
    const bool user = !MatchWindows::self || MatchWindows::self->showingUserTeam;
    const TeamAttributes* roster = user ? players->userTeamAtt.get() : players->compTeamAtt.get();
    if (!roster) return;
    const std::vector<std::string> cells =
        Cells(statType, *roster, user ? stats->userTeamStats : stats->compTeamStats, playerIndex);
    for (size_t i = 0; i < cells.size() && i < statTextFields.size(); ++i)
        if (statTextFields[i]) statTextFields[i]->text = cells[i];
}

}  // namespace kestrune
