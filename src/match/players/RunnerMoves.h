#pragma once
// The operations of the ball and contest code that a human's moves start, in one place so the
// steering code reads as the moves it makes.
#include "match/players/PlayerAI.h"

namespace kestrune::runner {

// A steered player's tackle attempt: begin within reach, then apply.
inline void TackleChecks(PlayerAI& p) {
    p.checkForBeginTackle();
    p.checkForApplyTackle();
}
// A try for a kicked ball or a pass beyond the line.
inline void CatchTry(PlayerAI& p) { p.CheckForInt(); }
inline void ResetRunnerAction(PlayerAI& p, float delay) { p.StartRoutine(p.ResetRunnerAction(delay)); }
inline void DisengageBlock(PlayerAI& p) { p.DisengageBlock(); }
inline bool DetermineFinesseMove(PlayerAI& p) { return p.DetermineFinesseMove(); }
inline bool DeterminePowerMove(PlayerAI& p) { return p.DeterminePowerMove(); }
inline void SetAffectedByMove(PlayerAI& blocker) { blocker.StartRoutine(blocker.SetAffectedByMove()); }

}  // namespace kestrune::runner
