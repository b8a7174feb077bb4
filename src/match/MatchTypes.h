#pragma once
// The match's shared enumerations and the ball-state code. Values are fixed: other code and
// stored data compare them as integers.

namespace kestrune {

// The kind of the current play (held by PlayManager::playType).
enum class PlayType { Run = 0, Pass = 1, FG = 2, Kickoff = 3, Punt = 4 };

// How the last play ended (held by PlayManager::playEndType). Incomplete also ends a missed
// kick and a ball dead far out of play; OOB also a kicked or loose ball leaving the field.
enum class PlayEndType { OOB = 0, Tackle = 1, Touchdown = 2, Incomplete = 3, MadeFG = 4, Safety = 5 };

// AtPos: the other side takes the ball at the spot; Kickoff: the next play is a kickoff.
enum class ChangePosType { AtPos = 0, Kickoff = 1 };

// MatchManager::ballState is a plain integer; these are its values.
namespace BallState {
inline constexpr int AtRest = 0;     // on the spot (also a kick that reached the goal plane)
inline constexpr int Held = 1;       // a player has it
inline constexpr int PassInAir = 2;  // thrown
inline constexpr int InTransit = 3;  // snap or pitch on its way
inline constexpr int Dead = 4;
inline constexpr int Kicked = 5;
inline constexpr int Loose = 6;      // dropped, fumbled, or a kick landed beyond the line
}  // namespace BallState

}  // namespace kestrune
