#pragma once
// Play diagrams of the play-call panel, drawn from the play library: the side's players as
// markers at their layout spots, and each one's route or assignment as lines. Drawn unmirrored;
// the panel mirrors a diagram by its x scale.
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace kestrune {

class PlayData;

namespace playdiagram {

// The diagram rectangle, in canvas units.
inline constexpr plat::Vector2 kSize{206.0f, 100.0f};

// A spot in half units from the ball (x toward the offence's right, z downfield) in the
// diagram's local space; spots off the diagram are not clamped.
plat::Vector2 ToDiagram(float x, float z);

// Fills `diagram` (a rectangle of kSize) with the play's markers and lines: offensive players
// and routes, or defensive players and assignments.
void Draw(plat::Object* diagram, const PlayData& play, bool offence);

}  // namespace playdiagram
}  // namespace kestrune
