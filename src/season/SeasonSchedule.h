#pragma once
// The season's twelve weeks: the built-in template, the shuffle of its first four weeks, and the
// three stored blocks of four weeks each. Row w - 1 is week w; slots 2k and 2k + 1 are game k.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Result.h"
#include "season/SeasonStore.h"

namespace kestrune::season {

class SeasonDraws;

using WeekRow = std::array<int16_t, kTeams>;
using Schedule = std::array<WeekRow, kRegularWeeks>;

// The weeks every season starts from; the last eight are played as they stand.
const Schedule& ScheduleTemplate();
// The template with each of weeks 1 to 4 shuffled by itself, rows in week order: for slot j
// from 0 to 31, swap it with a slot drawn from j up to 31.
Schedule ShuffledSchedule(SeasonDraws& draws);
inline constexpr int kShuffledWeeks = 4;

// Block b (0 to 2) as stored: weeks 4b + 1 to 4b + 4, week by week, slot by slot.
std::string WriteScheduleBlock(const Schedule& schedule, int block);
// Reads the three blocks; each week must hold every team exactly once.
plat::Result<Schedule> ReadSchedule(const std::array<std::string, kScheduleBlocks>& blocks);
// True when the row holds every team index 0 to 31 exactly once.
bool IsPermutation(const WeekRow& row);

}  // namespace kestrune::season
