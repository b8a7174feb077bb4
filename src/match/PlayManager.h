#pragma once
// Owns one play from its pick until the next clean-up. Here is the play's record as the
// referee reads and writes it; picking, laying out and cleaning up a play build on it. The
// first instance registers; a later one destroys its own object.
#include "match/MatchTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class MatchManager;
class MatchHud;
class MatchStatsManager;
class PlayersManager;
class FieldObjectsManager;
class BallScript;
class PlayerAI;
class PlayData;
class PlayDataOff;
class PlayDataDef;

class PlayManager : public plat::Component {
public:
    static inline plat::Ref<PlayManager> instance;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<MatchHud> matchUIManager;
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

    // Picking and laying out a play (PlayManagerSetup.cpp). Plays are the library's own
    // records, compared by identity.
    PlayDataOff* savedOffPlay = nullptr;  // the computer's offence, chosen at the clean-up
    PlayDataDef* savedDefPlay = nullptr;  // two players: the defence last set up
    PlayData* savedPlay = nullptr;        // the last play picked by a human
    // A human picks `userPlay` from a panel with its mirror, audible and side flags.
    void SetPlay(PlayData* userPlay, bool flip, bool audible, bool offensivePlay);
    // Lays out both plays; `audible` changes the plays of players already in place.
    void SetupPlay(PlayDataOff* play, PlayDataDef* defPlay, bool flip, bool audible);

    // Computer play-calling (PlayManagerAI.cpp), always from the point of view of the side
    // that attacks (GetOffPlay) or defends (GetDefPlay).
    PlayDataOff* GetOffPlay();
    PlayDataDef* GetDefPlay();
    // Computer against computer: both plays chosen and set up.
    void PickNextAIPlay(bool kickoff);
    // Player one's side kicks off / receives, with the panels on their kick pages.
    void ShowKickoffPlays();
    void ShowKickReturnPlays();

    // The play log: the plays of the last set-up.
    const PlayDataOff* setUpOffPlay = nullptr;
    const PlayDataDef* setUpDefPlay = nullptr;
};

}  // namespace kestrune
