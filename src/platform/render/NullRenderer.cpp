/*
 * Counts each frame handed over without reading its draw list.
 */
#include "platform/render/NullRenderer.h"

namespace kestrune::plat {

void NullRenderer::RenderFrame(const DrawList& /*frame*/) { ++frames_; }

}  // namespace kestrune::plat
