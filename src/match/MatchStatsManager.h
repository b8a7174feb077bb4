#pragma once
// The match's statistics: run and pass counters for the computer's play-calling, side yards,
// sacks and turnovers, both teams' per-player sheets. UpdateStats books the gain of a run or
// pass play when the ball is spotted; SetGameStats copies the side totals into the match
// record at the end. The first instance registers; a later one destroys its own object.
#include "match/TeamStats.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class MatchManager;
class PlayManager;
class PlayersManager;

class MatchStatsManager : public plat::Component {
public:
    static inline plat::Ref<MatchStatsManager> instance;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<PlayManager> playManager;
    plat::Ref<PlayersManager> playersManager;
    int totalRunPlays = 0;
    int totalPassPlays = 0;
    int conseqRunPlays = 0;
    int conseqPassPlays = 0;
    int compTotalRunPlays = 0;
    int compTotalPassPlays = 0;
    int compConseqRunPlays = 0;
    int compConseqPassPlays = 0;
    int uPassYards = 0;
    int uRushYards = 0;
    int cPassYards = 0;
    int cRushYards = 0;
    int uSacks = 0;
    int cSacks = 0;
    int uTurnovers = 0;
    int cTurnovers = 0;
    int userSacks = 0;
    int userInts = 0;
    int userSacksP2 = 0;
    int userIntsP2 = 0;
    int droppedPasses = 0;
    int droppedPassesP2 = 0;
    TeamStats userTeamStats;
    TeamStats compTeamStats;

    void OnCreate() override;
    void OnStart() override;
    void ResetStats();

    // Books the gain of the play just spotted. `savedLineOfScrim` is ballOn before the spot.
    void UpdateStats(bool userOnOffense, float savedLineOfScrim);
    void SetGameStats();

    // Yards from field units, rounded half to even.
    static int GainYards(float from, float to);

private:
    MatchManager* Match() const;
    PlayManager* Play() const;
    PlayersManager* Players() const;
};

}  // namespace kestrune
