#pragma once
// The match scene's cheerleaders: a squad in front of the home bench near each end zone, in
// the uniform of the match record's team, with the hair colours the squad draws from.
#include "platform/core/Engine.h"
#include "ui/CheerleaderManager.h"

namespace kestrune {

CheerleaderManager* BuildCheerleaderSquad(plat::Engine& engine);

}  // namespace kestrune
