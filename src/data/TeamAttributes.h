#pragma once
// One team's roster of 53 players as parallel arrays indexed by roster row: names, number,
// skin, body, position, the 17 ratings and stamina; it also rates a player for any position.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Position.h"
#include "data/RosterGrid.h"
#include "platform/core/Result.h"

namespace kestrune {

class TeamAttributes {
public:
    static constexpr int playersOnRoster = 53;
    static constexpr int kRatingCount = 17;
    // Columns of a roster grid row: the full name and roster fields 4 to 25.
    static constexpr int kGridColumns = 23;

    template <class T>
    using PerPlayer = std::array<T, playersOnRoster>;

    // Success, or what is wrong with the grid (nothing was changed).
    using LoadResult = plat::Status;
    // Roster skin values count from 1.
    static constexpr int kMaxSkin = 255;

    TeamAttributes();

    bool onUserTeam = false;
    // Ratings, in rating-index order 0 to 16.
    PerPlayer<int> speed{};
    PerPlayer<int> tackleBreaking{};
    PerPlayer<int> fumbling{};
    PerPlayer<int> catching{};
    PerPlayer<int> blocking{};
    PerPlayer<int> throwingAccuracy{};
    PerPlayer<int> throwingPower{};
    PerPlayer<int> kickingAccuracy{};
    PerPlayer<int> kickingPower{};
    PerPlayer<int> blockBreaking{};
    PerPlayer<int> tackling{};
    PerPlayer<int> fitness{};
    PerPlayer<int> awareness{};
    PerPlayer<int> coverage{};
    PerPlayer<int> hitPower{};
    PerPlayer<int> endurance{};
    PerPlayer<int> agility{};
    PerPlayer<int> number{};
    PerPlayer<int> skinColor{};
    PerPlayer<int> height{};
    PerPlayer<int> weight{};
    PerPlayer<std::string> playerName;
    PerPlayer<std::string> fullName;
    PerPlayer<std::string> position;
    PerPlayer<Position> pos{};
    PerPlayer<float> fatigue{};

    // Fills rows 0 to 52 from a roster grid. A grid that is too short, has a short row, text
    // where a number belongs, or a skin value outside 1..kMaxSkin is refused as a whole and the
    // current roster stays.
    LoadResult SetAttributes(const RosterGrid& grid);

    // A roster position code; anything else is logged and read as QB.
    static Position GetPosition(std::string_view text);
    // Overall rating of roster row `index` playing `position`.
    int GetOverall(int index, Position position) const;
    // The 17 rating indices by importance for `position`; empty for an unknown value.
    static std::vector<int> GetAttributeOrder(Position position);
    // Height of row `index` as feet and inches: 74 gives 6' 2".
    std::string GetStandardHeight(int index) const;
private:
    PerPlayer<int>& Rating(int ratingIndex);
    const PerPlayer<int>& Rating(int ratingIndex) const;
};

}  // namespace kestrune
