#pragma once
// The play-by-play voice. Each event operation may say one line, drawn uniformly from one clip
// list of the shared AudioPool with the presentation random stream. A line is said only while
// the match's announcer switch is on, the clip exists and nothing is being said; operations
// that cut in stop the current line first. An empty list says nothing.
#include <memory>

#include "data/AudioPool.h"
#include "match/MatchAnnouncer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class AnnouncerScript : public plat::Component, public MatchAnnouncer {
public:
    // The match's announcer as this class (null when it is another kind).
    static AnnouncerScript* Of(const plat::Ref<MatchAnnouncer>& a) { return dynamic_cast<AnnouncerScript*>(a.get()); }

    plat::Ref<AudioPool> audioPool;
    plat::Ref<plat::AudioSource> audioSource;

    // Takes the content registry's clip store.
    void Init();
    void PlayClip(std::shared_ptr<plat::AudioClip> c);

    void PlayBeforeCommercial();
    void PlayAfterCommercial();
    void PlayGameIntro();
    void PlayPlayoffIntro(int round);
    void PlayDownAndDist();
    void PlayTwoPointConSel();
    void PlayMadeTwoPointCon();
    void PlayFailedTwoPointCon();
    void PlayFailed4thDownCon();
    void PlayBigHit();
    void PlayBlitz();
    void PlayBulletPass();
    void PlayCompletedLong();
    void PlayCompletedPass();
    void PlayDiving();
    void PlayDeflectedPass() {}
    void PlayDroppedPass(int droppedPasses);
    void PlayDroppedPassMultiple();
    void PlayEndGame();
    void PlayWonVornBowl();
    void PlayFgAttempt();
    void PlayFgSelection();
    void PlayFirstKickoff();
    void PlayFumble();
    void PlayHandoff();
    void PlayHandoffToss();
    void PlayIncomplete();
    void PlayInterception();
    void PlayKickoffSelection();
    void PlayOnsideKickSelection();
    void PlayLongPass();
    void PlayLongPassLeft();
    void PlayLongPassMid();
    void PlayLongPassRight();
    void PlayLongPassEndzone();
    void PlayMadeFG();
    void PlayMissedFG();
    void PlayNormalTackle();
    void PlayNormalTackleShort();
    void PlayNormalTackleMed();
    void PlayPassPlayStart();
    void PlayPlayOverAfterLongGain();
    void PlayPuntSelection();
    void PlayQbInPocket();
    void PlayQbSccrambling();
    void PlayRunningOOB();
    void PlayRunningWithBall();
    void PlaySacked(int sacks);
    void PlaySafety();
    void PlayScreenPass();
    void PlayShortPass();
    void PlayTackleBroken();
    void PlayTackledForLoss();
    void PlayThrowingTheBall();
    void PlayTouchdown();

private:
    static constexpr int kAlways = -1;
    // Rolls the chance (0..99 below `chance`), then picks a line of `list` and says it.
    void Say(AudioPool::ClipList AudioPool::*list, int chance = kAlways, bool cutsIn = false);
    bool Roll(int chance);
    std::shared_ptr<plat::AudioClip> Pick(const AudioPool::ClipList& list);
};

}  // namespace kestrune
