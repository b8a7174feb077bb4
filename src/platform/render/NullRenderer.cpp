#include "platform/render/NullRenderer.h"

namespace kestrune::plat {

void NullRenderer::RenderFrame(Engine& /*engine*/) { ++frames_; }

}  // namespace kestrune::plat
