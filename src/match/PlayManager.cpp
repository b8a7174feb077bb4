/*
 * Readies the play manager in two steps: creation claims the single instance and clears the play's
 * flags, then start copies its collaborators from the match manager, which must be registered by
 * then.
 */
#include "match/PlayManager.h"

#include "match/MatchManager.h"
#include "platform/core/Singleton.h"
#include "platform/core/Guard.h"

namespace kestrune {

void PlayManager::OnCreate() {
    // A rejected duplicate stops here, before touching its fields.
    if (!plat::ClaimFirst(instance, this)) return;
    samePlayCounter = 0;
    playActive = false;
    savedRunClock = false;
    playOver = false;
    playSelectedOff = false;
    playSelectedDef = false;
}

void PlayManager::OnStart() {
    matchManager = MatchManager::instance;
    KESTRUNE_GUARD(matchManager);
    matchUIManager = matchManager->matchUIManager;
    matchStatsManager = matchManager->matchStatsManager;
    playersManager = matchManager->playersManager;
    fieldObjectsManager = matchManager->fieldObjectsManager;
    ballScript = matchManager->ballScript;
}

}  // namespace kestrune
