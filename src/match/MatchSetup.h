#pragma once
// What one match is played with: the two teams, the home side, the difficulty, the quarter
// length and the kind of match. The match manager takes it at its creation; the match record
// still carries it from the menus and the season into the match scene.
#include "data/PersistentData.h"

namespace kestrune {

struct MatchSetup {
    int userTeamIndex = 0;
    int compTeamIndex = 0;
    bool userIsHome = true;
    int difficulty = 0;
    int quarterLength = 0;  // the stored setting: 0 for 3-minute quarters, Q for Q x 5 minutes
    QuickMatchType kind = QuickMatchType::PlayerVsAI;

    static MatchSetup FromRecord(const PersistentData& record) {
        return {record.userTeamIndex, record.compTeamIndex, record.userIsHome,
                record.difficulty,    record.quarterLength, record.quickMatchType};
    }
    void WriteTo(PersistentData& record) const {
        record.userTeamIndex = userTeamIndex;
        record.compTeamIndex = compTeamIndex;
        record.userIsHome = userIsHome;
        record.difficulty = difficulty;
        record.quarterLength = quarterLength;
        record.quickMatchType = kind;
    }
};

}  // namespace kestrune
