/*
 * Turns two teams' ratings into a complete game result. Ratings become small steps around a base,
 * the steps shift randomly drawn yards, turnovers and sacks, and these add up to one strength per
 * team. The clamped difference in strength sets the base scores, and a last bonus can still turn
 * the game. Draws are taken in separate statements because C++ does not fix the evaluation order
 * within a sum, and a changed order would change the results of a given sequence.
 */
#include "season/GameSimulation.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace kestrune::season {

namespace {
constexpr int kRatingBase = 73;
constexpr float kRatingPerStep = 5.0f;
constexpr int kTouchdown = 7;
constexpr int kFieldGoal = 3;
constexpr int kMaxMargin = 21;

// An exact integer sum, scaled in single precision and rounded half to even.
int Scaled(float x, int sum) { return plat::Mathf::RoundToInt(x * static_cast<float>(sum)); }

struct Steps {
    int o, d, s;
};
Steps StepsOf(const TeamRatings& r) { return {RatingStep(r[1]), RatingStep(r[2]), RatingStep(r[3])}; }

int PassYards(float x, int offence, int defence, SeasonDraws& d) {
    const int base = d.Range(250, 325);
    const int gain = offence * d.Range(20, 30);
    const int loss = defence * d.Range(20, 30);
    return Scaled(x, base + gain - loss);
}

int RushYards(float x, int offence, int defence, SeasonDraws& d) {
    const int base = d.Range(90, 130);
    const int gain = offence * d.Range(10, 20);
    const int loss = defence * d.Range(10, 20);
    return Scaled(x, base + gain - loss);
}

int Turnovers(float x, int takerDefence, int giverOffence, SeasonDraws& d) {
    // The exclusive upper bound lies between 2 and 4 before scaling: equal steps give 0 or 1,
    // while a defence one step better gives 0 to 3.
    return Scaled(x, d.Range(0, std::clamp(2 * takerDefence - 2 * giverOffence + 2, 2, 4)));
}

int BaseScore(int margin, int extraTouchdowns, SeasonDraws& d) {
    // Integer division counts whole touchdowns: a margin of 20 gives 14 points, plus 7 per extra
    // touchdown and 0 to 3 field goals.
    return kTouchdown * (margin / kTouchdown) + kTouchdown * extraTouchdowns + kFieldGoal * d.Range(0, 4);
}
}  // namespace

int GameplayDraws::Range(int lo, int hi) {
    if (hi <= lo) {
        // The value is discarded, but the stream must still advance: a defence step of -1 makes
        // the sack range empty, and later draws would otherwise shift.
        random_.NextUInt();
        return lo;
    }
    return random_.Range(lo, hi);
}

float YardageScale(int quarterLength) {
    switch (quarterLength) {
        case 0: return 0.6f;
        case 1: return 0.9f;
        case 2: return 1.2f;
        default: return 1.4f;
    }
}

int RatingStep(int rating) { return plat::Mathf::RoundToInt(static_cast<float>(rating - kRatingBase) / kRatingPerStep); }

SimulatedGame SimulateGameDraws(const TeamRatings& home, const TeamRatings& away, int quarterLength,
                                SeasonDraws& d) {
    const float x = YardageScale(quarterLength);
    const Steps h = StepsOf(home);
    const Steps a = StepsOf(away);
    SimulatedGame g;
    g.homePass = PassYards(x, h.o, a.d, d);
    g.awayPass = PassYards(x, a.o, h.d, d);
    g.homeRush = RushYards(x, h.o, a.d, d);
    g.awayRush = RushYards(x, a.o, h.d, d);
    g.homeTurnovers = Turnovers(x, a.d, h.o, d);
    g.awayTurnovers = Turnovers(x, h.d, a.o, d);
    // Both sack counts are bounded by the away defence.
    g.homeSacks = Scaled(x, d.Range(0, a.d + 1));
    g.awaySacks = Scaled(x, d.Range(0, a.d + 1));
    const int k = d.Range(50, 100);
    const int l = d.Range(50, 100);
    const int m = d.Range(0, 2);
    const int homeStrength = g.homePass + g.homeRush + 15 * h.s + 10 * g.homeSacks + l * g.awayTurnovers;
    const int awayStrength = g.awayPass + g.awayRush + 15 * a.s + 10 * g.awaySacks + k * g.homeTurnovers;
    // At most one margin is above zero: strengths 430 and 418 give 12 and 0, hence one touchdown
    // for the home side.
    const int homeMargin = std::clamp(homeStrength - awayStrength, 0, kMaxMargin);
    const int o = d.Range(0, 2);
    const int awayMargin = std::clamp(awayStrength - homeStrength, 0, kMaxMargin);
    g.homeScore = BaseScore(homeMargin, m, d);
    g.awayScore = BaseScore(awayMargin, o, d);
    const int bonusTouchdowns = d.Range(0, 2);
    const int bonus = kTouchdown * bonusTouchdowns + kFieldGoal * d.Range(0, 3);
    // The bonus, at most 13 points, goes to the trailing team, or to the home team when level, so
    // it can reverse the result. The winner must be read afterwards.
    if (g.homeScore > g.awayScore) g.awayScore += bonus;
    else g.homeScore += bonus;
    g.homeWins = g.homeScore >= g.awayScore;
    return g;
}

}  // namespace kestrune::season
