#pragma once
// Small questions the computer players' think steps and contests ask of the match, shared by
// the block, tackle, offence, carrier, defence and catch sources. Nothing here allocates.
#include <array>

#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"

namespace kestrune::players {

using Side = std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>;

inline PlayersManager* Manager(const PlayerAI& p) {
    return p.playersManager.get();
}
inline MatchManager* Match(const PlayerAI& p) {
    return p.matchManager.get();
}

// The player who holds the ball, or null while nobody does (a kick, pass or pitch in the air).
inline PlayerAI* Carrier(const PlayersManager& pm) { return pm.ballHolder ? pm.ballHolderScript.get() : nullptr; }

// A whole number drawn uniformly from lo to hi, both ends included (gameplay random source).
inline int RollInclusive(plat::Engine& e, int lo, int hi) { return e.Gameplay().Range(lo, hi + 1); }
inline float RollFloat(plat::Engine& e, float lo, float hi) { return e.Gameplay().Range(lo, hi); }

inline plat::Vector3 Pos(const PlayerAI& p) { return p.trans ? p.trans->position() : plat::Vector3::zero(); }
inline plat::Vector3 Fwd(const PlayerAI& p) { return p.trans ? p.trans->forward() : plat::Vector3::forward(); }
inline plat::Vector3 Right(const PlayerAI& p) { return p.trans ? p.trans->right() : plat::Vector3::right(); }

// The list of the side a player with `onUserTeam` plays on, or the other side's.
inline const Side& OwnSide(const PlayersManager& pm, bool onUserTeam) {
    return onUserTeam ? pm.curUserScriptRef : pm.curCompScriptRef;
}
inline const Side& OtherSide(const PlayersManager& pm, bool onUserTeam) {
    return onUserTeam ? pm.curCompScriptRef : pm.curUserScriptRef;
}
// The side that started the play with the ball.
inline const Side& OffenceSide(const PlayersManager& pm, const MatchManager& mm) {
    return mm.IsUserOnOffense() ? pm.curUserScriptRef : pm.curCompScriptRef;
}

inline bool SteeredByAHuman(const PlayersManager& pm, const PlayerAI& p) {
    return (pm.userPlayerScript && pm.userPlayerScript.get() == &p) ||
           (pm.userPlayerScriptP2 && pm.userPlayerScriptP2.get() == &p);
}

// Turns p's root to look along the flat direction d; a zero direction changes nothing.
inline void Face(PlayerAI& p, plat::Vector3 d) {
    const plat::Vector3 f = SafeNormalize(Flat(d));
    if (p.trans && f.sqrMagnitude() > 0.0f) p.trans->SetRotation(plat::Quaternion::LookRotation(f));
}

// Pursuit point of a chaser at s after a carrier at c facing f whose goal lies along g: half
// the distance ahead along his facing, plus more toward his goal the further behind he is.
inline plat::Vector3 PursuitPoint(plat::Vector3 s, plat::Vector3 c, plat::Vector3 f, plat::Vector3 g) {
    const float d = plat::Vector3::Distance(s, c);
    const float dot = plat::Vector3::Dot(g, SafeNormalize(s - c));
    return c + f * (0.5f * d) + g * (1.5f * d * (1.0f - dot));
}

}  // namespace kestrune::players

namespace kestrune::players {
// Starts runner action `action` on p (its stamina cost at once) and ends it after `delay` s.
void StartRunnerAction(PlayerAI& p, int action, float delay);
// After a turnover: faces the partner and ends the block by its length or when the two part.
void HoldBlockAfterTurnover(PlayerAI& p);
// Where a carrier runs: straight for endZoneZ with nobody in reach (tackler zero), else one unit
// along a direction turned yawWhenTacklerLeft degrees off the tackler (negated when he is right).
plat::Vector3 EvadeTarget(PlayerAI& p, plat::Vector3 tackler, float endZoneZ, float yawWhenTacklerLeft);
}  // namespace kestrune::players
