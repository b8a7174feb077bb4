#pragma once
#include "platform/sdl/BackEndOnly.h"
// The back end's name for the drawing matrix.
#include "platform/math/Matrix4x4.h"

namespace kestrune::plat {

using GlMatrix = Matrix4x4;

}  // namespace kestrune::plat
