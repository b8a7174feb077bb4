#pragma once
// The list of built-in teams; the team index is the position in `teamAssets`. Gives each
// team's art, name lines, ratings and roster grid, one team or all teams at a time. Team indices
// come from stored settings and mods, so each getter checks its index: one out of range is
// logged and gives what a team without that item gives (no art, an empty text, zero ratings, an
// empty roster).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ArtImage.h"
#include "data/RosterGrid.h"
#include "data/TeamAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Result.h"

namespace kestrune {

class TeamAssetManager : public plat::Component {
public:
    // Overall, offence, defence, special teams.
    using TeamRating = std::array<int16_t, 4>;

    std::vector<TeamAsset> teamAssets;

    ArtRef LoadEndzoneGraphic(int index) const { return Art(index, &TeamAsset::endzoneGraphic); }
    ArtRef LoadMidfieldGraphic(int index) const { return Art(index, &TeamAsset::midfieldGraphic); }
    ArtRef LoadCrowdGraphic(int index) const { return Art(index, &TeamAsset::crowdGraphic); }
    ArtRef LoadCheerleaderUniforms(int index) const {
        return Art(index, &TeamAsset::cheerleaderUniforms);
    }
    ArtRef LoadHelmetGraphic(int index) const { return Art(index, &TeamAsset::helmetGraphic); }
    // Empty when the team has no right-facing helmet; callers then take the ordinary one.
    ArtRef LoadHelmetGraphicR(int index) const { return Art(index, &TeamAsset::helmetGraphicR); }
    ArtRef LoadLogoGraphics(int index) const { return Art(index, &TeamAsset::logoGraphic); }
    ArtRef LoadScoreclockIcon(int index) const { return Art(index, &TeamAsset::scoreclockIcon); }
    // Lines 0, 1 and 2 of the team name text, upper-cased.
    std::string LoadTeamCity(int index) const;
    std::string LoadTeamName(int index) const;
    std::string LoadTeamAbbrev(int index) const;
    // From line 56 of the roster text; all zeros (and a log line) when it cannot be read.
    TeamRating LoadTeamRating(int index) const;
    // 53 rows of 23 texts; empty (and a log line) when the roster text cannot be read.
    RosterGrid LoadTeamRoster(int index) const;

    // One entry per team, in team order.
    std::vector<ArtRef> LoadHelmetGraphics() const;
    std::vector<ArtRef> LoadHelmetGraphicsR() const;
    std::vector<ArtRef> LoadScoreclockIcons() const;
    std::vector<ArtRef> LoadLogoGraphics() const;
    std::vector<ArtRef> LoadTeamIcons() const;
    std::vector<std::string> LoadTeamCities() const;
    std::vector<std::string> LoadTeamNames() const;
    std::vector<std::string> LoadTeamAbbrev() const;
    std::vector<TeamRating> LoadTeamRatings() const;

    // The team at `index`, or null (logged, naming `what` was asked for) when out of range.
    const TeamAsset* Team(int index, std::string_view what) const;

    // The readers behind the operations above, also used for mod files: the value, or what is
    // wrong with the text.
    static plat::Result<std::string> ParseTeamNameLine(std::string_view teamNameText, int line);
    static plat::Result<TeamRating> ParseTeamRating(std::string_view rosterText);
    static plat::Result<RosterGrid> ParseRosterGrid(std::string_view rosterText);

private:
    std::string NameLine(int index, int line) const;
    ArtRef Art(int index, ArtRef TeamAsset::*item) const;
};

}  // namespace kestrune
