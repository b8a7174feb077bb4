#pragma once
// The game's action set for one input user: a pad set (every button, both sticks) or the
// keyboard set (only the movement keys and the scroll wheel). The set, its fields and its
// default bindings are the platform's DefaultActions.
#include "platform/input/DefaultActions.h"

namespace kestrune {

using UserActions = plat::DefaultActions;

}  // namespace kestrune
