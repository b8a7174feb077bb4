#pragma once
// The field in the offence's frame: it attacks +z from its own goal line at z 0 to the
// opponent's at 48, the end lines 4.8 beyond each; x runs across, 0 the middle of the field.
namespace kestrune::field {

inline constexpr float kYard = 0.48f;
inline constexpr float kTenYards = 4.8f;
inline constexpr float kGoalLine = 48.0f;
inline constexpr float kEndZone = 4.8f;
// Beyond it a ball or a carrier is out of bounds (the half width of the field).
inline constexpr float kSideline = 12.8f;
// The computer's players aim no further out than this, a little inside the sideline.
inline constexpr float kInsideSideline = 12.7f;
// Yards as shown and said: 0.4795 rather than 0.48 units a yard, so a full ten yards (4.8)
// reads 10 and not 9.
inline constexpr float kUnitsPerShownYard = 0.4795f;

inline constexpr float kKickoffSpot = 16.8f;
inline constexpr float kSafetyKickoffSpot = 12.0f;
inline constexpr float kKickoffHash = 0.1f;
inline constexpr float kTouchbackSpot = 9.6f;
// A touchback seen from the kicking side, before the change of possession turns it into the
// receivers' kTouchbackSpot.
inline constexpr float kTouchbackBeforeChange = 38.4f;
// The spot of a kicked try.
inline constexpr float kTrySpot = 40.8f;

}  // namespace kestrune::field
