#pragma once
#include "platform/sdl/BackEndOnly.h"
// The sky behind a camera's view: the sky material's colour overhead, paling towards the horizon
// (or fading into the fog's colour when there is fog), drawn over the whole viewport.
#include <string>

#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/GlUiBatch.h"

namespace kestrune::plat {

class GlSkyPass {
public:
    GlSkyPass() = default;
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    Status Init();
    // `viewProjection` of the camera; draws with depth writes off into the current viewport.
    void Draw(const GlMatrix& view, const GlMatrix& projection, GlColor zenith, GlColor horizon);

private:
    GlShader shader_;
    unsigned vao_ = 0;
    int uInverse_ = -1, uZenith_ = -1, uHorizon_ = -1;
};

}  // namespace kestrune::plat
