#pragma once
// What the players read of the current play and charge to the stamina rules, in one place, so
// the player code needs only these few questions of the match.
#include <memory>

#include "match/MatchTypes.h"
#include "match/PlayManager.h"
#include "match/players/PlayerAI.h"

namespace kestrune::plat {
class Material;
}

namespace kestrune {

namespace players {

// Inline: every player asks these every step.
// The play is live (between the snap and its end).
inline bool PlayActive(const PlayerAI& p) {
    const PlayManager* play = p.playManager.get();
    return play && play->playActive;
}
inline PlayType CurrentPlayType(const PlayerAI& p) {
    const PlayManager* play = p.playManager.get();
    return play ? play->playType : PlayType::Run;
}
// p is the runner the current run play hands the ball to.
inline bool IsHandOffTarget(const PlayerAI& p) {
    const PlayManager* play = p.playManager.get();
    return play && play->handOffTarget.get() == &p;
}
// How many times in a row the user has called the same offensive play.
inline int SamePlayCounter(const PlayerAI& p) {
    const PlayManager* play = p.playManager.get();
    return play ? play->samePlayCounter : 0;
}
// The stamina ring's material for a stamina value; null when there is none.
std::shared_ptr<plat::Material> FatigueMaterial(float fatigue);
// The stamina cost of a pulling lineman.
void ChargePullingLineman(PlayerAI& p);

}  // namespace players
}  // namespace kestrune
