#pragma once
// The headless back end: draws nothing, counts the frames it was given.
#include <cstdint>

#include "platform/render/Renderer.h"

namespace kestrune::plat {

class NullRenderer : public Renderer {
public:
    void RenderFrame(const DrawList& frame) override;
    bool headless() const override { return true; }
    uint64_t framesRendered() const { return frames_; }

private:
    uint64_t frames_ = 0;
};

}  // namespace kestrune::plat
