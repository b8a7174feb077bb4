#include "match/players/PlayerMatchLinks.h"

#include "match/FatigueManager.h"
#include "match/PlayManager.h"
#include "match/players/PlayerAI.h"

namespace kestrune::players {

namespace {
const PlayManager* PlayOf(const PlayerAI& p) {
    return p.playManager.get();
}
}  // namespace

bool PlayActive(const PlayerAI& p) {
    const PlayManager* play = PlayOf(p);
    return play && play->playActive;
}

PlayType CurrentPlayType(const PlayerAI& p) {
    const PlayManager* play = PlayOf(p);
    return play ? play->playType : PlayType::Run;
}

bool IsHandOffTarget(const PlayerAI& p) {
    const PlayManager* play = PlayOf(p);
    return play && play->handOffTarget.get() == &p;
}

int SamePlayCounter(const PlayerAI& p) {
    const PlayManager* play = PlayOf(p);
    return play ? play->samePlayCounter : 0;
}

std::shared_ptr<plat::Material> FatigueMaterial(float fatigue) {
    return FatigueManager::GetFatigueMaterial(fatigue);
}

void ChargePullingLineman(PlayerAI& p) { FatigueManager::PullLineman(&p); }

}  // namespace kestrune::players
