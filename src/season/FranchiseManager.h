#pragma once
// The season manager: the memory copy of one save slot's season (schedule, standings, bracket,
// every team's statistics) and the operations that start a season, decide its weeks, fold a
// returned match in and keep the user's records. The stored settings of the slot (keys built by
// SeasonStore) are the season; this copy is rebuilt from them by every Init.
//
// Lives on the title scene, or on a headless runner's object; `self` is the live one and is
// cleared when it dies. Screens implement FranchiseView; without one the season runs headless.
// Random draws come from `draws`, or the engine's gameplay stream.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Result.h"
#include "season/FranchiseView.h"
#include "season/GameSimulation.h"
#include "season/SeasonSchedule.h"
#include "season/SeasonStore.h"

namespace kestrune {

class PersistentData;
class TeamAttributes;

class FranchiseManager : public plat::Component {
public:
    using TeamArray = std::array<int16_t, season::kTeams>;

    static inline plat::Ref<FranchiseManager> self;

    season::Schedule schedule{};
    std::array<int16_t, 2 * season::kTeams> teamRecords{};  // 2t wins, 2t + 1 losses
    TeamArray teamPlusMinus{}, passYards{}, rushYards{}, totalYards{}, passYardsAllowed{}, rushYardsAllowed{},
        totalYardsAllowed{}, sacks{}, turnoverMargin{}, pointsScored{}, pointsAllowed{};
    std::array<int16_t, 8> playoffR1{};  // 2k away, 2k + 1 home
    std::array<int16_t, 4> playoffR2{};
    std::array<int16_t, 2> playoffR3{};
    int16_t vornBowlWinner = 0;
    std::array<int, season::kTeams> weekScores{};
    TeamArray sortedTeams{};
    int sortIndex = 0;
    std::shared_ptr<TeamAttributes> userTeamAtt;
    bool seasonOver = false;
    bool showPlayoffs = false;
    bool atHomeScreen = false;
    // The home screen's match-type list: 0 play, 1 coach, 2 watch, 3 simulate; the slot keeps
    // the last one played.
    static constexpr int kSimulateChoice = 3;
    int matchType = 0;

    // Every team's ratings, read from the content registry by LoadTeamInfo.
    std::array<season::TeamRatings, season::kTeams> teamRatings{};

    FranchiseView* view = nullptr;
    season::SeasonDraws* draws = nullptr;
    // Why the slot's stored season could not be read; empty while it is good. A damaged slot
    // decides nothing until it is deleted.
    std::string damage;

    void OnDestroy() override;

    // The store.
    plat::Status LoadSchedule();
    plat::Status LoadTeamInfo();
    void SaveTeamInfo();
    void SaveSeasonStats();
    void ResetSeasonStats();

    // A new season.
    void CreateNewSeason();
    void SetSchedule();
    plat::Status StartNextSeason();
    // The first values of a new franchise in the current slot for `team`, its depth chart, then
    // its first season: one flush, so a slot is never left half made.
    void StartFranchise(int team, const std::string& difficulty);
    // Forgets slot `slot`'s season and its depth-chart file, flushed at once.
    static void DeleteSlot(plat::Engine& engine, int slot);

    // Weeks and playoffs.
    void PlayWeek();
    // False (nothing starts) for a game that is already decided or is the user's own.
    bool WatchMatch(int h, int a);
    void SimulateWeek(bool simUserGame);
    int FindUserInWeek(int week) const;
    void SetHomeTeamInfo(int index);
    void SetAwayTeamInfo(int index);
    void SortTeams();
    void SetText();
    // Whether game k of week w (1 to 12) has its result: earlier weeks and a finished season
    // always do, so a 0-0 simulated result never reads as unplayed.
    bool GameDecided(int week, int k) const;

    // Reload and folding.
    plat::Status Init();
    void SetGameStats();
    void UpdateCareerRecords(bool userWon);
    bool SimulateGame(int homeIndex, int awayIndex, bool reguarSeason);

    // The current slot's keys.
    season::SeasonStore Store();
    int SeasonNumber();
    std::string SeasonState();

private:
    struct Pending {
        bool watched = false;
        bool own = false;
        int home = 0;
        int away = 0;
    };
    season::SeasonDraws& Draws();
    season::TeamRatings RatingsOf(int team) const;
    plat::Status CheckSlot();
    void ResetMemory();
    void LoadTeamStats(season::SeasonStore& store);
    plat::Status LoadStandingsOrBracket(season::SeasonStore& store);
    void LoadDepthChart();
    void FoldWatchedGame(const Pending& game);
    void DecideRegularWeek(int week, bool simUserGame);
    void DecidePlayoffWeek(int week, bool simUserGame);
    bool SimulateUserPlayoffGame(int week);
    void AdvanceBracket(int week);
    void EndSeason(SeasonEnd how);
    void BookResult(int winner, int loser);
    void SetUserGame(int week);
    void ChooseOpponentUniform();
    int StadiumCount() const;
    // One side of a finished game: its points, yards, the sacks it made and the turnovers it gave.
    struct GameSide {
        int score, pass, rush, sacks, turnovers;
    };
    // Both teams' season statistics (not their records).
    void BookGame(int a, const GameSide& as, int b, const GameSide& bs);
    void RecordUserSide(int h, const season::SimulatedGame& g);
    void SetGameStats(int u, int c);

    std::optional<season::GameplayDraws> gameplayDraws_;
    // Set by SimulateGame for the user's game: the user's side won it.
    bool simulatedUserWon_ = false;
    // Achievement 16 is asked for once the week is on disk, so a crash cannot book a title twice.
    bool titleAchievementDue_ = false;
};

}  // namespace kestrune
