/*
 * Declares the spoken events as an interface of pure virtual calls, so the rules and players can
 * report what happened without knowing how it is voiced. It extends the advert-break voice, which
 * lets one object serve both the match and code that knows only that smaller interface. Nothing
 * here stores state or sets an order between events.
 */
#pragma once
// The play-by-play voice as the match drives it: one operation per event the rules and the
// players report. The match's presentation implements it; the scene wires it to the match.
#include "services/ADManager.h"

namespace kestrune {

// An implementer must define every operation before it can be created, so adding an event here
// means adding it there as well.
class MatchAnnouncer : public AdvertBreakVoice {
public:
    // Takes the content registry's clip store.
    virtual void Init() = 0;
    virtual void PlayGameIntro() = 0;
    virtual void PlayPlayoffIntro(int round) = 0;
    virtual void PlayDownAndDist() = 0;
    virtual void PlayTwoPointConSel() = 0;
    virtual void PlayMadeTwoPointCon() = 0;
    virtual void PlayFailedTwoPointCon() = 0;
    virtual void PlayFailed4thDownCon() = 0;
    virtual void PlayBigHit() = 0;
    virtual void PlayBlitz() = 0;
    virtual void PlayBulletPass() = 0;
    virtual void PlayCompletedLong() = 0;
    virtual void PlayCompletedPass() = 0;
    virtual void PlayDiving() = 0;
    virtual void PlayDeflectedPass() = 0;
    // The caller passes the count in, since the interface keeps no tally of its own; PlaySacked
    // works the same way.
    virtual void PlayDroppedPass(int droppedPasses) = 0;
    virtual void PlayDroppedPassMultiple() = 0;
    virtual void PlayEndGame() = 0;
    virtual void PlayWonVornBowl() = 0;
    virtual void PlayFgAttempt() = 0;
    virtual void PlayFgSelection() = 0;
    virtual void PlayFirstKickoff() = 0;
    virtual void PlayFumble() = 0;
    virtual void PlayHandoff() = 0;
    virtual void PlayHandoffToss() = 0;
    virtual void PlayIncomplete() = 0;
    virtual void PlayInterception() = 0;
    virtual void PlayKickoffSelection() = 0;
    virtual void PlayOnsideKickSelection() = 0;
    virtual void PlayLongPass() = 0;
    virtual void PlayLongPassLeft() = 0;
    virtual void PlayLongPassMid() = 0;
    virtual void PlayLongPassRight() = 0;
    virtual void PlayLongPassEndzone() = 0;
    virtual void PlayMadeFG() = 0;
    virtual void PlayMissedFG() = 0;
    virtual void PlayNormalTackle() = 0;
    virtual void PlayNormalTackleShort() = 0;
    virtual void PlayNormalTackleMed() = 0;
    virtual void PlayPassPlayStart() = 0;
    virtual void PlayPlayOverAfterLongGain() = 0;
    virtual void PlayPuntSelection() = 0;
    virtual void PlayQbInPocket() = 0;
    virtual void PlayQbSccrambling() = 0;
    virtual void PlayRunningOOB() = 0;
    virtual void PlayRunningWithBall() = 0;
    virtual void PlaySacked(int sacks) = 0;
    virtual void PlaySafety() = 0;
    virtual void PlayScreenPass() = 0;
    virtual void PlayShortPass() = 0;
    virtual void PlayTackleBroken() = 0;
    virtual void PlayTackledForLoss() = 0;
    virtual void PlayThrowingTheBall() = 0;
    virtual void PlayTouchdown() = 0;

protected:
    // Protected, so code that holds only a MatchAnnouncer pointer cannot delete the object; its
    // lifetime stays with whoever owns the concrete type.
    ~MatchAnnouncer() = default;
};

}  // namespace kestrune
