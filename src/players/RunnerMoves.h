#pragma once
// The operations of the ball and contest code that a human's moves start. Each forwards to its
// owner's operation; an operation not yet in the code is a marked call site ("CALL SITE") that
// does nothing, and the move checks refuse, so a human's input then changes nothing of theirs.
#include "players/PlayerAI.h"

namespace kestrune::runner {

// CALL SITE (tackles): p.checkForBeginTackle(); p.checkForApplyTackle();
inline void TackleChecks(PlayerAI& /*p*/) {}
// CALL SITE (interceptions and kick catches): p.CheckForInt();
inline void CatchTry(PlayerAI& /*p*/) {}
// Runner actions.
inline void ResetRunnerAction(PlayerAI& p, float delay) { p.StartRoutine(p.ResetRunnerAction(delay)); }
// CALL SITE (block contests): p.DisengageBlock();
inline void DisengageBlock(PlayerAI& /*p*/) {}
// CALL SITE (block contests): return p.DetermineFinesseMove();
inline bool DetermineFinesseMove(PlayerAI& /*p*/) { return false; }
// CALL SITE (block contests): return p.DeterminePowerMove();
inline bool DeterminePowerMove(PlayerAI& /*p*/) { return false; }
// CALL SITE (block contests): blocker.StartRoutine(blocker.SetAffectedByMove());
inline void SetAffectedByMove(PlayerAI& /*blocker*/) {}

}  // namespace kestrune::runner
