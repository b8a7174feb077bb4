/*
 * Turns match events into spoken lines: nearly every event method hands Say a pool list, a chance
 * and whether it may interrupt. Say rolls, stops the current line if asked, then passes a random
 * clip to PlayClip, which makes the last checks. Nothing is queued, so a line refused while
 * another plays is lost. The random draws come before PlayClip's checks and are spent even with
 * the announcer switched off.
 */
#include "ui/AnnouncerScript.h"

#include <string>

#include "data/AssetManager.h"
#include "match/FieldGeometry.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/core/Guard.h"

namespace kestrune {

void AnnouncerScript::Init() {
    if (AssetManager::instance) audioPool = AssetManager::instance->audioPool;
}

void AnnouncerScript::PlayClip(std::shared_ptr<plat::AudioClip> c) {
    // The switch is read for each new line, so turning it off does not by itself stop the line
    // being said.
    if (!MatchManager::instance || !MatchManager::instance->announcerOn) return;
    if (!c || !audioSource || audioSource->isPlaying()) return;
    audioSource->clip = std::move(c);
    audioSource->Play();
}

// kAlways is tested first and takes no draw. Otherwise a chance of 61 passes for draws 0 to 60,
// which is 61 times in 100.
bool AnnouncerScript::Roll(int chance) {
    return chance == kAlways || engine().Presentation().Range(0, 100) < chance;
}

// The upper bound is exclusive, so a list of 3 gives index 0, 1 or 2. An empty list leaves first,
// as it has no index to draw, and its null makes PlayClip do nothing.
std::shared_ptr<plat::AudioClip> AnnouncerScript::Pick(const AudioPool::ClipList& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine().Presentation().Range(0, static_cast<int>(list.size())))];
}

void AnnouncerScript::Say(AudioPool::ClipList AudioPool::*list, int chance, bool cutsIn) {
    if (!Roll(chance)) return;
    // Has to come before PlayClip, which refuses while the source plays. It also runs ahead of the
    // pool, clip and switch checks, so a cut-in can end the current line without starting another.
    if (cutsIn && audioSource) audioSource->Stop();
    if (!audioPool) return;
    PlayClip(Pick((*audioPool).*list));
}

void AnnouncerScript::PlayBeforeCommercial() { Say(&AudioPool::beforeCommercial, kAlways, true); }
void AnnouncerScript::PlayAfterCommercial() { Say(&AudioPool::afterCommercial, kAlways, true); }
void AnnouncerScript::PlayGameIntro() { Say(&AudioPool::gameIntro); }

// A round outside 1 to 4 is logged but says nothing.
void AnnouncerScript::PlayPlayoffIntro(int round) {
    engine().log.Write(TextAndNumber("Playing playoff intro round: ", round));
    switch (round) {
        case 1: Say(&AudioPool::playoffIntro1); break;
        case 2: Say(&AudioPool::playoffIntro2); break;
        case 3: Say(&AudioPool::playoffIntro3); break;
        case 4: Say(&AudioPool::playoffIntro4); break;
        default: break;
    }
}

void AnnouncerScript::PlayDownAndDist() {
    MatchManager* mm = MatchManager::instance.get();
    KESTRUNE_GUARD(mm);
    // Distance left to the first-down mark in shown yards. It is negative once the ball is past
    // the mark, which the later downs treat as short.
    const float y = (mm->firstDown - mm->ballOn) / field::kUnitsPerShownYard;
    FieldObjectsManager* fo = FieldObjectsManager::instance.get();
    const bool lineShown = fo && fo->firstDownLine && fo->firstDownLine->activeSelf();
    switch (mm->down) {
        case 1:
            // An active line object decides before the distance does; the two lists below are
            // reached only without one, and they skip the roll.
            if (lineShown) Say(&AudioPool::firstDown, 86);
            else if (y == 10.0f) Say(&AudioPool::firstDown10);
            else Say(&AudioPool::firstGoal);
            break;
        case 2:
            // Both limits are strict: 12.5 takes the long list and 3.5 the short one, while
            // exactly 12 or 4 falls to the middle. Only the middle list is left to chance, 67 in
            // 100 here and 86 on the later downs.
            if (y > 12.0f) Say(&AudioPool::secondLong);
            else if (y < 4.0f) Say(&AudioPool::secondShort);
            else Say(&AudioPool::secondDown, 67);
            break;
        case 3:
            if (y > 12.0f) Say(&AudioPool::thirdLong);
            else if (y < 4.0f) Say(&AudioPool::thirdShort);
            else Say(&AudioPool::thirdDown, 86);
            break;
        // Takes fourth down and also any other value outside 1 to 3.
        default:
            if (y > 12.0f) Say(&AudioPool::fourthLong);
            else if (y < 4.0f) Say(&AudioPool::fourthShort);
            else Say(&AudioPool::fourthDown, 86);
            break;
    }
}

void AnnouncerScript::PlayTwoPointConSel() { Say(&AudioPool::twoPointConSel); }
void AnnouncerScript::PlayMadeTwoPointCon() { Say(&AudioPool::madeTwoPointCon); }
void AnnouncerScript::PlayFailedTwoPointCon() { Say(&AudioPool::failedTwoPointCon); }
void AnnouncerScript::PlayFailed4thDownCon() { Say(&AudioPool::failed4thDownCon); }
void AnnouncerScript::PlayBigHit() { Say(&AudioPool::bigHits, 61); }
void AnnouncerScript::PlayBlitz() { Say(&AudioPool::blitz, 61); }
void AnnouncerScript::PlayBulletPass() { Say(&AudioPool::bulletPass, 47); }
void AnnouncerScript::PlayCompletedLong() { Say(&AudioPool::completedLong); }
void AnnouncerScript::PlayCompletedPass() { Say(&AudioPool::completedPass, 51); }
void AnnouncerScript::PlayDiving() { Say(&AudioPool::diving, 51); }

void AnnouncerScript::PlayDroppedPass(int droppedPasses) {
    // The draw is made only from the third drop on. Draws 25 to 99 pass, so 3 drops give the
    // multiple list 75 times in 100 and 2 drops never do.
    if (droppedPasses >= 3 && engine().Presentation().Range(0, 100) >= 25) Say(&AudioPool::droppedPassMultiple);
    else Say(&AudioPool::droppedPass);
}

void AnnouncerScript::PlayDroppedPassMultiple() { Say(&AudioPool::droppedPassMultiple); }
void AnnouncerScript::PlayEndGame() { Say(&AudioPool::endGame); }

// Cuts in as Say does with cutsIn set, but takes the list's first clip without a random draw.
void AnnouncerScript::PlayWonVornBowl() {
    if (audioSource) audioSource->Stop();
    if (audioPool && !audioPool->wonVornBowl.empty()) PlayClip(audioPool->wonVornBowl.front());
}

void AnnouncerScript::PlayFgAttempt() { Say(&AudioPool::fgAttempt); }
void AnnouncerScript::PlayFgSelection() { Say(&AudioPool::fgSelection); }
void AnnouncerScript::PlayFirstKickoff() { Say(&AudioPool::firstKickoff); }
void AnnouncerScript::PlayFumble() { Say(&AudioPool::fumble, kAlways, true); }
void AnnouncerScript::PlayHandoff() { Say(&AudioPool::handoff, 41); }
void AnnouncerScript::PlayHandoffToss() { Say(&AudioPool::handoffToss, 41); }
void AnnouncerScript::PlayIncomplete() { Say(&AudioPool::incomplete, 61); }
void AnnouncerScript::PlayInterception() { Say(&AudioPool::interception); }
void AnnouncerScript::PlayKickoffSelection() { Say(&AudioPool::kickoffSelection); }
void AnnouncerScript::PlayOnsideKickSelection() { Say(&AudioPool::onsideKickSelection); }
void AnnouncerScript::PlayLongPass() { Say(&AudioPool::longPass, 91); }
void AnnouncerScript::PlayLongPassLeft() { Say(&AudioPool::longPassLeft); }
void AnnouncerScript::PlayLongPassMid() { Say(&AudioPool::longPassMid); }
void AnnouncerScript::PlayLongPassRight() { Say(&AudioPool::longPassRight); }
void AnnouncerScript::PlayLongPassEndzone() { Say(&AudioPool::longPassEndzone); }
void AnnouncerScript::PlayMadeFG() { Say(&AudioPool::madeFG); }
void AnnouncerScript::PlayMissedFG() { Say(&AudioPool::missedFG); }
void AnnouncerScript::PlayNormalTackle() { Say(&AudioPool::normalTackle, 61); }
void AnnouncerScript::PlayNormalTackleShort() { Say(&AudioPool::normalTackleShort, 81); }
void AnnouncerScript::PlayNormalTackleMed() { Say(&AudioPool::normalTackleMed, 81); }
void AnnouncerScript::PlayPassPlayStart() { Say(&AudioPool::passPlayStart, 51); }
void AnnouncerScript::PlayPlayOverAfterLongGain() { Say(&AudioPool::playOverAfterLongGain); }
void AnnouncerScript::PlayPuntSelection() { Say(&AudioPool::puntSelection); }
void AnnouncerScript::PlayQbInPocket() { Say(&AudioPool::qbInPocket, 63); }
void AnnouncerScript::PlayQbSccrambling() { Say(&AudioPool::qbSccrambling, 72); }
void AnnouncerScript::PlayRunningOOB() { Say(&AudioPool::runningOOB, 61); }
void AnnouncerScript::PlayRunningWithBall() { Say(&AudioPool::runningWithBall, 51); }

void AnnouncerScript::PlaySacked(int sacks) {
    // Fewer than 5 sacks take the single list with no draw; from 5 on, draws 50 to 99 choose the
    // multiple list, half the time.
    if (sacks >= 5 && engine().Presentation().Range(0, 100) >= 50) Say(&AudioPool::sackedMultiple);
    else Say(&AudioPool::sacked);
}

void AnnouncerScript::PlaySafety() { Say(&AudioPool::safety); }
void AnnouncerScript::PlayScreenPass() { Say(&AudioPool::screenPass, 63); }
void AnnouncerScript::PlayShortPass() { Say(&AudioPool::shortPass, 61); }
void AnnouncerScript::PlayTackleBroken() { Say(&AudioPool::tackleBroken, 73); }
void AnnouncerScript::PlayTackledForLoss() { Say(&AudioPool::tackledForLoss, 81); }
void AnnouncerScript::PlayThrowingTheBall() { Say(&AudioPool::throwingTheBall, 51); }
void AnnouncerScript::PlayTouchdown() { Say(&AudioPool::touchdown, kAlways, true); }

}  // namespace kestrune
