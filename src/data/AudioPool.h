#pragma once
// The named lists of sound clips shared by the announcer, quarterback and crowd audio, the
// players' sounds, the title music and the audio mods. Users pick clips by list; the pool
// itself has no operations. Lists may be empty until the clips are loaded; AudioContent loads
// the built-in ones from content/audio.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace kestrune {

class AudioPool : public plat::Component {
public:
    using ClipList = std::vector<std::shared_ptr<plat::AudioClip>>;
    static constexpr int kListCount = 88;

    ClipList audibleClips;
    ClipList snapClips;
    ClipList cadenceClips;
    ClipList crowdBoo;
    ClipList crowdCheer;
    ClipList crowdDisapointed;
    ClipList bigHits;
    ClipList blitz;
    ClipList bulletPass;
    ClipList completedLong;
    ClipList completedPass;
    ClipList deflectedPass;
    ClipList droppedPass;
    ClipList droppedPassMultiple;
    ClipList handoffToss;
    ClipList longPassLeft;
    ClipList longPassRight;
    ClipList longPassMid;
    ClipList longPassEndzone;
    ClipList normalTackleMed;
    ClipList normalTackleShort;
    ClipList sackedMultiple;
    ClipList diving;
    ClipList onsideKickSelection;
    ClipList endGame;
    ClipList fgAttempt;
    ClipList fgSelection;
    ClipList firstKickoff;
    ClipList fumble;
    ClipList handoff;
    ClipList incomplete;
    ClipList interception;
    ClipList kickoffSelection;
    ClipList longPass;
    ClipList madeFG;
    ClipList missedFG;
    ClipList normalTackle;
    ClipList passPlayStart;
    ClipList playOverAfterLongGain;
    ClipList puntSelection;
    ClipList qbInPocket;
    ClipList qbSccrambling;
    ClipList runningOOB;
    ClipList runningWithBall;
    ClipList sacked;
    ClipList safety;
    ClipList screenPass;
    ClipList shortPass;
    ClipList tackleBroken;
    ClipList tackledForLoss;
    ClipList throwingTheBall;
    ClipList touchdown;
    ClipList firstDown;
    ClipList secondDown;
    ClipList thirdDown;
    ClipList fourthDown;
    ClipList gameIntro;
    ClipList twoPointConSel;
    ClipList playoffIntro1;
    ClipList playoffIntro2;
    ClipList playoffIntro3;
    ClipList playoffIntro4;
    ClipList failedTwoPointCon;
    ClipList madeTwoPointCon;
    ClipList failed4thDownCon;
    ClipList firstGoal;
    ClipList secondShort;
    ClipList secondLong;
    ClipList thirdShort;
    ClipList thirdLong;
    ClipList fourthShort;
    ClipList fourthLong;
    ClipList wonVornBowl;
    ClipList firstDown10;
    ClipList ambience;
    ClipList ballCaught;
    ClipList ballHitsGround;
    ClipList ballKicked;
    ClipList block;
    ClipList blocking;
    ClipList enterTheChampionsTheme;
    ClipList sportCompetitionTheme;
    ClipList tackle;
    ClipList whistle;
    ClipList runWithBall;
    ClipList menuClips;
    ClipList beforeCommercial;
    ClipList afterCommercial;

    // The lists in declaration order, for loaders that fill them by name.
    struct NamedList {
        const char* name;
        ClipList AudioPool::*list;
    };
    static const NamedList* Lists();
};

}  // namespace kestrune
