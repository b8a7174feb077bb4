/*
 * Reads team art, names, ratings and rosters out of the text and art held in teamAssets. The
 * static Parse functions do the reading and return either a value or a reason, without logging.
 * The one-team getters look the team up through Team, call a parser where text is involved, and
 * turn a failure into a log line and an empty value. The all-team getters run over every index in
 * order, so one unreadable team leaves an empty entry and does not shift the others.
 */
#include "data/TeamAssetManager.h"

#include <limits>
#include <optional>

#include "data/ContentText.h"
#include "data/TeamAttributes.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

constexpr int kRatingsLine = 56;
constexpr int kFirstRosterLine = 2;
// Fields 0 and 1 are not used, 2 and 3 join into one name, and 4 to 25 are kept as they are: 1 +
// 22 = 23 columns per row.
constexpr int kRosterFields = 26;

// Does not check the index; call it only after Team has returned a team for it.
std::string TeamLabel(const std::vector<TeamAsset>& teams, int index) {
    return "team " + std::to_string(index) + " (" + teams[index].teamName + ")";
}

}  // namespace

plat::Result<std::string> TeamAssetManager::ParseTeamNameLine(std::string_view teamNameText,
                                                             int line) {
    const std::vector<std::string_view> lines = ContentText::SplitLines(teamNameText);
    // The sign is tested before the cast, which would turn a negative line into a huge number.
    if (line < 0 || static_cast<size_t>(line) >= lines.size())
        return plat::Fail("team name text has no line " + std::to_string(line));
    return ContentText::ToUpper(lines[line]);
}

plat::Result<TeamAssetManager::TeamRating> TeamAssetManager::ParseTeamRating(
    std::string_view rosterText) {
    const std::vector<std::string_view> lines = ContentText::SplitLines(rosterText);
    if (lines.size() <= static_cast<size_t>(kRatingsLine))
        return plat::Fail("roster text has " + std::to_string(lines.size()) +
                          " lines, the ratings are on line " + std::to_string(kRatingsLine));
    const std::vector<std::string_view> fields = ContentText::SplitFields(lines[kRatingsLine]);
    // Fields after the fourth are ignored.
    if (fields.size() < 4)
        return plat::Fail("ratings line has " + std::to_string(fields.size()) + " fields, needs 4");
    TeamRating next{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = ContentText::ParseInt(ContentText::TrimSpaceTab(fields[i]));
        // The range is checked before narrowing: 32768 is refused here, where the cast to int16_t
        // would change its value.
        if (!v || *v < std::numeric_limits<int16_t>::min() ||
            *v > std::numeric_limits<int16_t>::max())
            return plat::Fail("ratings line field " + std::to_string(i) + " is not a number: \"" +
                              std::string(fields[i]) + "\"");
        next[i] = static_cast<int16_t>(*v);
    }
    return next;
}

plat::Result<RosterGrid> TeamAssetManager::ParseRosterGrid(std::string_view rosterText) {
    const int rows = TeamAttributes::playersOnRoster;
    const std::vector<std::string_view> lines = ContentText::SplitLines(rosterText);
    // Needs 2 + 53 = 55 lines. The ratings line is not asked for, so a text can give a roster
    // while its ratings fail.
    if (lines.size() < static_cast<size_t>(kFirstRosterLine + rows))
        return plat::Fail("roster text has " + std::to_string(lines.size()) + " lines, needs " +
                          std::to_string(kFirstRosterLine + rows));
    RosterGrid grid(rows);
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string_view> f =
            ContentText::SplitFields(lines[kFirstRosterLine + r]);
        // One short row fails the whole grid, so a caller never gets a grid with missing rows or
        // columns.
        if (f.size() < static_cast<size_t>(kRosterFields))
            return plat::Fail("roster row " + std::to_string(r) + " has " + std::to_string(f.size()) +
                              " fields, needs " + std::to_string(kRosterFields));
        std::vector<std::string>& row = grid[r];
        row.reserve(TeamAttributes::kGridColumns);
        // The two name parts are trimmed first, then joined by one space, so padding in the text
        // does not reach the name.
        row.push_back(std::string(ContentText::TrimSpaceTab(f[2])) + " " +
                      std::string(ContentText::TrimSpaceTab(f[3])));
        for (int c = 4; c < kRosterFields; ++c)
            row.emplace_back(ContentText::TrimSpaceTab(f[c]));
    }
    return grid;
}

// The pointer leads into teamAssets and lasts only until that vector is resized or replaced.
const TeamAsset* TeamAssetManager::Team(int index, std::string_view what) const {
    if (index >= 0 && static_cast<size_t>(index) < teamAssets.size()) return &teamAssets[index];
    plat::Log("No team " + std::to_string(index) + " for its " + std::string(what) + ": there are " +
              std::to_string(teamAssets.size()) + " teams");
    return nullptr;
}

// The member pointer picks the field, so one index check serves the art getters that name their
// field this way.
ArtRef TeamAssetManager::Art(int index, ArtRef TeamAsset::*item) const {
    const TeamAsset* team = Team(index, "art");
    return team ? team->*item : ArtRef{};
}

std::string TeamAssetManager::NameLine(int index, int line) const {
    const TeamAsset* team = Team(index, "name");
    if (!team) return {};
    plat::Result<std::string> r = ParseTeamNameLine(team->teamNameText, line);
    // An index out of range was already logged by Team; this logs a valid team whose text lacks
    // the line.
    if (!r) {
        plat::Log("Cannot read the name of " + TeamLabel(teamAssets, index) + ": " + r.error());
        return {};
    }
    return std::move(r).value();
}

std::string TeamAssetManager::LoadTeamCity(int index) const { return NameLine(index, 0); }
std::string TeamAssetManager::LoadTeamName(int index) const { return NameLine(index, 1); }
std::string TeamAssetManager::LoadTeamAbbrev(int index) const { return NameLine(index, 2); }

// The empty braces value-initialise the array to four zeros. A caller cannot tell these from real
// zero ratings; ParseTeamRating gives the reason instead.
TeamAssetManager::TeamRating TeamAssetManager::LoadTeamRating(int index) const {
    const TeamAsset* team = Team(index, "ratings");
    if (!team) return {};
    plat::Result<TeamRating> r = ParseTeamRating(team->rosterText);
    if (!r) {
        plat::Log("Cannot read the ratings of " + TeamLabel(teamAssets, index) + ": " + r.error());
        return {};
    }
    return *r;
}

RosterGrid TeamAssetManager::LoadTeamRoster(int index) const {
    const TeamAsset* team = Team(index, "roster");
    if (!team) return {};
    plat::Result<RosterGrid> r = ParseRosterGrid(team->rosterText);
    if (!r) {
        plat::Log("Cannot read the roster of " + TeamLabel(teamAssets, index) + ": " + r.error());
        return {};
    }
    // Moves the grid out of the local result, which spares copying its rows of strings.
    return std::move(r).value();
}

namespace {

// The element type is whatever get returns for an int. The get(0) inside decltype is never run, so
// an empty team list is fine.
template <class F>
auto ForEachTeam(const std::vector<TeamAsset>& teams, F get) {
    std::vector<decltype(get(0))> out;
    out.reserve(teams.size());
    for (size_t i = 0; i < teams.size(); ++i) out.push_back(get(static_cast<int>(i)));
    return out;
}

}  // namespace

std::vector<ArtRef> TeamAssetManager::LoadHelmetGraphics() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadHelmetGraphic(i); });
}
// A team without a right-facing helmet still gets an empty entry, which keeps positions equal to
// team indices.
std::vector<ArtRef> TeamAssetManager::LoadHelmetGraphicsR() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadHelmetGraphicR(i); });
}
std::vector<ArtRef> TeamAssetManager::LoadScoreclockIcons() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadScoreclockIcon(i); });
}
std::vector<ArtRef> TeamAssetManager::LoadLogoGraphics() const {
    // The int argument selects the one-team overload, so this does not call itself.
    return ForEachTeam(teamAssets, [this](int i) { return LoadLogoGraphics(i); });
}
std::vector<ArtRef> TeamAssetManager::LoadTeamIcons() const {
    // Reads the field directly; the index comes from ForEachTeam and is in range.
    return ForEachTeam(teamAssets, [this](int i) { return teamAssets[i].teamIcon; });
}
std::vector<std::string> TeamAssetManager::LoadTeamCities() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadTeamCity(i); });
}
std::vector<std::string> TeamAssetManager::LoadTeamNames() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadTeamName(i); });
}
std::vector<std::string> TeamAssetManager::LoadTeamAbbrev() const {
    return ForEachTeam(teamAssets, [this](int i) { return LoadTeamAbbrev(i); });
}
std::vector<TeamAssetManager::TeamRating> TeamAssetManager::LoadTeamRatings() const {
    // The texts are parsed again on each call, and each unreadable team is logged each time.
    return ForEachTeam(teamAssets, [this](int i) { return LoadTeamRating(i); });
}

}  // namespace kestrune
