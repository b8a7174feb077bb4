#pragma once
// The decision of a season game nobody plays: scores, yards, turnovers and sacks from the two
// teams' ratings, the quarter-length setting and exactly 24 random draws in a fixed order.
#include <array>
#include <cstdint>

namespace kestrune {

namespace plat {
class Random;
}

namespace season {

// Uniform integers from lo up to, not including, hi. Every call is one draw of the sequence,
// also over an empty range (which gives lo), so a game always takes the same places.
class SeasonDraws {
public:
    virtual ~SeasonDraws() = default;
    virtual int Range(int lo, int hi) = 0;
};

// The engine's gameplay stream.
class GameplayDraws final : public SeasonDraws {
public:
    explicit GameplayDraws(plat::Random& random) : random_(random) {}
    int Range(int lo, int hi) override;

private:
    plat::Random& random_;
};

// Overall, offence, defence, special teams; overall is not used.
using TeamRatings = std::array<int16_t, 4>;

struct SimulatedGame {
    int homePass = 0, awayPass = 0;
    int homeRush = 0, awayRush = 0;
    int homeTurnovers = 0, awayTurnovers = 0;  // given away
    int homeSacks = 0, awaySacks = 0;          // made
    int homeScore = 0, awayScore = 0;
    // The home team wins a tie.
    bool homeWins = true;
};

// 0.6, 0.9, 1.2 for settings 0, 1, 2; 1.4 for any other.
float YardageScale(int quarterLength);
// Rounded (v - 73) / 5, an exact half to the even neighbour.
int RatingStep(int rating);
SimulatedGame SimulateGameDraws(const TeamRatings& home, const TeamRatings& away, int quarterLength,
                                SeasonDraws& draws);

}  // namespace season
}  // namespace kestrune
