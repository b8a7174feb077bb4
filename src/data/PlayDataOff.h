#pragma once
// An offensive play: type code, the quarterback's hand-off, the ball carrier's slot and the
// defensive spot set the play calls for.
#include <array>

#include "data/PlayData.h"

namespace kestrune {

class PlayDataOff : public PlayData {
public:
    PlayDataOff() = default;
    PlayDataOff(FormationPositions* f, int pType, int hType, int rIndex, int dShift, std::string playN,
                const std::array<const RouteData*, 11>& slotRoutes);

    int playType = 0;     // 1 run, 2 pass, 3 field goal, 4 punt, 5 kickoff (onside included)
    int handoffType = 0;  // runs: 2 hand-off, 1 toss, 3 shotgun flip; the sign gives the side
    int rbIndex = 0;      // runs: slot of the player taking the hand-off
    int defFormShift = 0; // 0 base spots, 1 to 3 a shift set; honoured on runs and passes only

    // Hides PlayData::GetPlayType on purpose: callers read the type through this class.
    int GetPlayType() const { return playType; }
    int GetHandoffType() const { return handoffType; }
    int GetHandoffTarget() const { return rbIndex; }
    int GetDefFormShift() const { return defFormShift; }
};

}  // namespace kestrune
