#pragma once
// Reads the built-in content folder (see content/README.md) into team and stadium assets,
// the skin tones, and the art painted from their recipes. Everything is checked here, not when
// first used: keys (no path separators, no "..", unique ignoring case), rosters against the
// skin tones and jersey numbers, number colours against the uniforms. A bad entry is reported
// (and logged) with its file and line and left out; the rest loads, nothing is half-loaded.
#include <string>
#include <vector>

#include "data/Rgb.h"
#include "data/StadiumAsset.h"
#include "data/TeamAsset.h"
#include "platform/core/Files.h"

namespace kestrune {

class ContentLoader {
public:
    static constexpr const char* kTeamList = "teams/Teams.txt";
    static constexpr const char* kStadiumList = "stadiums/Stadiums.txt";
    static constexpr const char* kSkinTones = "players/Skin Tones.txt";
    static constexpr const char* kTeamNameFile = "Team Name.txt";
    static constexpr const char* kRosterFile = "Roster.txt";
    static constexpr const char* kNumberColourFile = "Jersey Number Textures.txt";
    static constexpr const char* kStadiumNameFile = "Stadium Name.txt";

    // A team of the list that could not be loaded: its number (place in the list, from 0)
    // and why.
    struct LeftOutTeam {
        size_t number = 0;
        std::string error;
    };

    struct Content {
        std::vector<TeamAsset> teams;
        std::vector<LeftOutTeam> leftOutTeams;
        std::vector<StadiumAsset> stadiums;
        std::vector<Rgb> skinTones;
        // One line per thing left out; empty when everything loaded.
        std::vector<std::string> errors;
    };

    // Files::ContentFolder: KESTRUNE_CONTENT_DIR, "content" beside the executable, or the
    // source tree's when the program runs from its build folder.
    static std::string ResolveRoot(const plat::Files& files);
    static Content Load(const plat::Files& files, const std::string& root);
};

}  // namespace kestrune
