/*
 * Supplies the twelve-week schedule and converts it to and from three blocks of stored text.
 * ShuffledSchedule copies the template and swaps teams only within a row, so each week keeps
 * exactly the teams the template gave it. WriteScheduleBlock and ReadSchedule use the same row and
 * slot order and must change together. Reading also checks each week, and returns a failure in
 * place of a partly filled schedule.
 */
#include "season/SeasonSchedule.h"

#include "season/GameSimulation.h"

namespace kestrune::season {

// Built on the first call and shared afterwards. The first row opens week 1 with team 11 against
// 27, then 19 against 1.
const Schedule& ScheduleTemplate() {
    static const Schedule kTemplate = {{
        {11, 27, 19, 1, 17, 28, 7, 24, 14, 23, 22, 21, 6, 2, 3, 5, 31, 12, 30, 15, 18, 16, 4, 29, 26, 8, 13, 9, 20, 10, 25, 0},
        {24, 2, 16, 3, 14, 31, 8, 30, 0, 20, 18, 17, 19, 7, 1, 6, 10, 4, 28, 29, 27, 25, 12, 22, 21, 11, 15, 9, 5, 26, 23, 13},
        {29, 1, 25, 3, 8, 28, 31, 23, 12, 20, 17, 19, 30, 6, 2, 7, 11, 10, 13, 14, 22, 18, 26, 0, 9, 27, 15, 16, 24, 4, 5, 21},
        {20, 31, 11, 5, 3, 12, 30, 13, 4, 2, 10, 21, 29, 24, 16, 22, 14, 25, 1, 17, 23, 26, 19, 8, 18, 15, 6, 28, 7, 0, 9, 27},
        {17, 11, 5, 4, 7, 30, 28, 23, 1, 20, 29, 19, 12, 8, 3, 10, 2, 13, 24, 14, 0, 9, 15, 26, 21, 25, 6, 18, 27, 31, 22, 16},
        {13, 12, 5, 1, 14, 30, 2, 29, 9, 21, 10, 17, 18, 3, 4, 6, 24, 7, 11, 16, 25, 22, 8, 27, 31, 0, 20, 23, 26, 28, 15, 19},
        {21, 18, 1, 2, 30, 31, 27, 28, 7, 14, 6, 13, 17, 3, 16, 5, 19, 10, 4, 11, 15, 25, 0, 22, 20, 8, 9, 26, 12, 24, 23, 29},
        {25, 9, 10, 1, 28, 15, 12, 30, 17, 29, 27, 4, 2, 6, 16, 14, 5, 18, 3, 21, 23, 0, 22, 7, 13, 24, 11, 19, 31, 8, 20, 26},
        {19, 4, 29, 7, 0, 8, 23, 12, 21, 15, 14, 6, 25, 16, 31, 17, 28, 26, 9, 18, 22, 27, 2, 24, 13, 20, 1, 11, 3, 5, 10, 30},
        {7, 6, 15, 3, 16, 10, 8, 14, 26, 19, 30, 2, 24, 21, 1, 29, 9, 22, 28, 0, 20, 27, 5, 11, 4, 23, 13, 17, 18, 25, 31, 12},
        {3, 16, 17, 5, 12, 7, 23, 11, 27, 15, 1, 4, 6, 19, 29, 31, 9, 28, 26, 20, 22, 25, 10, 0, 18, 13, 24, 30, 8, 21, 14, 2},
        {15, 22, 7, 1, 30, 23, 10, 18, 11, 17, 14, 13, 6, 12, 21, 3, 29, 5, 0, 27, 28, 25, 16, 9, 31, 26, 8, 24, 2, 19, 20, 4},
    }};
    return kTemplate;
}

Schedule ShuffledSchedule(SeasonDraws& draws) {
    Schedule s = ScheduleTemplate();
    for (int w = 0; w < kShuffledWeeks; ++w) {
        WeekRow& row = s[static_cast<size_t>(w)];
        // Slot j may draw itself and stay put. Slots before j are settled and are not drawn again.
        // The number and order of the draws decide which schedule a given sequence of draws
        // produces.
        for (int j = 0; j < kTeams; ++j) std::swap(row[static_cast<size_t>(j)], row[static_cast<size_t>(draws.Range(j, kTeams))]);
    }
    return s;
}

std::string WriteScheduleBlock(const Schedule& schedule, int block) {
    std::string out;
    // Block 1 with r = 2 is row 6, which is week 7. A full block is 4 * 32 fields, or 256
    // characters.
    for (int r = 0; r < kWeeksPerBlock; ++r) out += WriteTwoDigitList(schedule[static_cast<size_t>(block * kWeeksPerBlock + r)]);
    return out;
}

// Thirty-two values in range without a repeat must cover all 32 teams, so no final count is
// needed. The range test comes first because t indexes seen.
bool IsPermutation(const WeekRow& row) {
    std::array<bool, kTeams> seen{};
    for (int16_t t : row) {
        if (t < 0 || t >= kTeams || seen[static_cast<size_t>(t)]) return false;
        seen[static_cast<size_t>(t)] = true;
    }
    return true;
}

plat::Result<Schedule> ReadSchedule(const std::array<std::string, kScheduleBlocks>& blocks) {
    Schedule s{};
    for (int b = 0; b < kScheduleBlocks; ++b) {
        auto fields = ReadTwoDigitList(blocks[static_cast<size_t>(b)], static_cast<size_t>(kWeeksPerBlock * kTeams));
        if (!fields) return plat::Fail("schedule block " + std::to_string(b + 1) + ": " + fields.error());
        for (int r = 0; r < kWeeksPerBlock; ++r) {
            const int week = b * kWeeksPerBlock + r;
            WeekRow& row = s[static_cast<size_t>(week)];
            // For b = 2, r = 1 and j = 5 this copies field 37 of the third block to slot 5 of row
            // 9, week 10.
            for (int j = 0; j < kTeams; ++j) row[static_cast<size_t>(j)] = (*fields)[static_cast<size_t>(r * kTeams + j)];
            // Parsing accepts fields up to 99, so only this check keeps out bad team numbers and
            // repeats.
            if (!IsPermutation(row))
                return plat::Fail("week " + std::to_string(week + 1) + " of the schedule does not hold every team once");
        }
    }
    return s;
}

}  // namespace kestrune::season
