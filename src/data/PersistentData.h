#pragma once
// The record that carries a match's setup from the menus and the season mode into the match
// scene and its result back, plus the title menu's music switch. The first copy lives for the
// whole run; a later copy destroys its own object.
#include <string>

#include "data/ArtImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

enum class GameType { QuickMatch = 0, SeasonMode = 1 };

// No human steers a player in CoachMode and AIVsAI.
enum class QuickMatchType { PlayerVsPlayer = 0, PlayerVsAI = 1, CoachMode = 2, AIVsAI = 3 };

class PersistentData : public plat::Component {
public:
    static inline plat::Ref<PersistentData> pd;

    // The initial values are those of a match scene started without the menus: the first
    // two teams, each in its usual uniform, a pro-level one-player quick match.
    int userTeamIndex = 0;
    int compTeamIndex = 1;
    int homeUniIndex = 2;
    int awayUniIndex = 1;
    int difficulty = 7;     // 10 rookie, 7 pro, 4 all-star, 1 hall of fame
    int weather = 0;        // 0 clear, 1 rain, 2 snow, 3 overcast
    int timeOfDay = 0;      // 0 day, 1 night
    int quarterLength = 1;  // 0: 180 s quarters, n: n * 300 s
    bool userIsHome = true;
    bool watchingNonUserMatch = false;
    std::string saveSlot;   // "1", "2", ...; empty outside the season mode
    int seasonWeek = 1;     // 1-12 regular season, 13-15 knock-out, 16 over
    int userScore = 0;
    int compScore = 0;
    int userRushYards = 0;
    int userPassYards = 0;
    int compRushYards = 0;
    int compPassYards = 0;
    int userTurnovers = 0;
    int compTurnovers = 0;
    int userSacks = 0;
    int compSacks = 0;
    bool simulateWeek = false;
    bool showFranchise = false;
    bool musicOn = true;
    QuickMatchType quickMatchType = QuickMatchType::PlayerVsAI;
    GameType gameType = GameType::QuickMatch;
    // Art of the registry, referred to, not owned. An empty awayHelmet means the record was
    // never filled, and the match start fills it from the registry.
    ArtRef homeHelmet;
    ArtRef awayHelmet;
    ArtRef homeTile;
    ArtRef awayTile;
    ArtRef awayIcon;
    ArtRef homeIcon;
    ArtRef midfieldGraphic;
    ArtRef endzoneGraphic;
    ArtRef crowdGraphic;
    ArtRef cheerleaderGraphic;
    std::string homeTeamCity;
    std::string homeTeamName;
    std::string homeTeamAbbrev;
    std::string awayTeamCity;
    std::string awayTeamName;
    std::string awayTeamAbbrev;
    int stadiumIndex = 0;

    void OnCreate() override;
};

}  // namespace kestrune
