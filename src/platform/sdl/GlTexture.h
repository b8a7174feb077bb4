#pragma once
#include "platform/sdl/BackEndOnly.h"
// A 2D texture on the GPU, filled from RGBA8 pixels whose first row is the bottom of the image.
#include <cstdint>

namespace kestrune::plat {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // (Re)creates the texture. `linear` chooses bilinear over nearest filtering; `mipmaps`
    // builds the mip chain and filters between its levels; `repeat` wraps instead of clamping.
    void Upload(int width, int height, const uint8_t* rgba, bool linear, bool mipmaps, bool repeat);
    void Bind(int unit) const;
    bool valid() const { return id_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace kestrune::plat
