#pragma once
// Owns one play from its pick until the next clean-up. Here is the play's record as the
// referee reads and writes it; picking, laying out and cleaning up a play build on it. The
// first instance registers; a later one destroys its own object.
#include "match/MatchTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class MatchManager;
class MatchUIManager;
class MatchStatsManager;
class PlayersManager;
class FieldObjectsManager;
class BallScript;
class PlayerAI;

class PlayManager : public plat::Component {
public:
    static inline plat::Ref<PlayManager> instance;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<MatchUIManager> matchUIManager;
    plat::Ref<MatchStatsManager> matchStatsManager;
    plat::Ref<PlayersManager> playersManager;
    plat::Ref<FieldObjectsManager> fieldObjectsManager;
    plat::Ref<BallScript> ballScript;
    bool playSelectedOff = false;
    bool playSelectedDef = false;
    PlayType playType = PlayType::Run;
    PlayEndType playEndType = PlayEndType::OOB;
    int handOffTargetIndex = 0;
    plat::Ref<PlayerAI> handOffTarget;
    bool playActive = false;
    bool playOver = false;
    bool savedRunClock = false;
    bool savedFlip = false;
    int samePlayCounter = 0;
    // Plays cleaned up in this match.
    int cleanUps = 0;

    void OnCreate() override;
    void OnStart() override;
    // The clean-up after a play; the rules after the play build on it.
    void CleanUpPlay();
};

}  // namespace kestrune
