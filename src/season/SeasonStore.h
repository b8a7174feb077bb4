#pragma once
// The stored form of a season slot: the key scheme "s" + slot + "-" + name (per-team names end
// in the team index, unpadded), the two text forms of the stored values, and a thin wrapper of
// the stored settings that builds the keys. Nothing here knows what a value means.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace kestrune {

namespace plat {
class Settings;
}

namespace season {

inline constexpr int kTeams = 32;
inline constexpr int kGamesPerWeek = kTeams / 2;
inline constexpr int kRegularWeeks = 12;
inline constexpr int kFirstPlayoffWeek = 13;
inline constexpr int kSecondPlayoffWeek = 14;
inline constexpr int kFinalWeek = 15;
inline constexpr int kSeasonOverWeek = 16;
inline constexpr int kPlayoffTeams = 8;
inline constexpr int kScheduleBlocks = 3;
inline constexpr int kWeeksPerBlock = kRegularWeeks / kScheduleBlocks;
// A two-digit field holds 0 to 99.
inline constexpr int kFieldWidth = 2;

inline constexpr const char* kRegularSeason = "Regular Season";
inline constexpr const char* kMissedPlayoffs = "Didn't Make Playoffs";
inline constexpr const char* kLostInPlayoffs = "Lost In Playoffs";

// The fewest yards allowed start above any real game, so the first game sets them.
inline constexpr int kLowestYardsStart = 9999;

// Fixed-width decimal fields of two characters, no separator: 5 is "05", 31 is "31".
std::string WriteTwoDigitList(std::span<const int16_t> values);
// Exactly `fields` fields of two digits each; anything else is the failure.
plat::Result<std::vector<int16_t>> ReadTwoDigitList(std::string_view text, size_t fields);
// "0" repeated: the stored form of `fields` zeros.
std::string ZeroTwoDigitList(size_t fields);

// Each value followed by "*" (the form every week writes).
std::string WriteStarList(std::span<const int> values);
// 32 zeros joined by "*", no star at the end (the form a season start writes).
std::string ZeroStarList();
// The first 32 pieces between stars, each a whole number from 0 to 9999; both endings are read.
plat::Result<std::array<int, kTeams>> ReadStarList(std::string_view text);

// The keys of one slot in the stored settings.
class SeasonStore {
public:
    SeasonStore(plat::Settings& settings, std::string slot);

    const std::string& slot() const { return slot_; }
    std::string Key(std::string_view name) const;
    std::string TeamKey(std::string_view name, int team) const;

    // A missing integer reads as 0.
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetTeamInt(std::string_view name, int team) const;
    void SetTeamInt(std::string_view name, int team, int value);
    std::string GetText(std::string_view name) const;
    void SetText(std::string_view name, const std::string& value);
    bool Has(std::string_view name) const;
    void Delete(std::string_view name);
    // Writes the stored settings to disk (atomically); false when the write failed.
    bool Flush();

    plat::Settings& settings() { return settings_; }

private:
    plat::Settings& settings_;
    std::string slot_;
    std::string prefix_;
};

}  // namespace season
}  // namespace kestrune
