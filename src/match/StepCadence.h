#pragma once
// How often, in physics steps of a live play, the match runs its slower work.
namespace kestrune::cadence {

// The players think (offence, defence, hand-offs) every 4th step.
inline constexpr int kThinkEvery = 4;
// The blockers look for a defender in the carrier's block zone every 15th step.
inline constexpr int kBlockZoneEvery = 15;

}  // namespace kestrune::cadence
