#pragma once
#include "platform/sdl/BackEndOnly.h"
// Batches the 2D quads of the widget layer (images, texts) in screen pixels, origin at the
// bottom left, drawn in submission order; a draw call is issued whenever the texture changes.
#include <cstdint>
#include <vector>

#include "platform/core/Result.h"
#include "platform/math/Vector2.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/GlTexture.h"

namespace kestrune::plat {

struct GlColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

class GlUiBatch {
public:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    GlUiBatch() = default;
    ~GlUiBatch();
    GlUiBatch(const GlUiBatch&) = delete;
    GlUiBatch& operator=(const GlUiBatch&) = delete;

    // Compiles the shader and makes the buffers and the white texture; fails on a GL error.
    Status Init();
    // Starts a pass over a screen of this size (blending on, depth off), in screen pixels.
    void Begin(int width, int height);
    // Draws only inside this rectangle of screen pixels (bottom-left origin) from now on; a
    // negative width switches clipping off.
    void SetClip(int x, int y, int width, int height);
    // A quad by its corners in the order bottom-left, bottom-right, top-right, top-left, with
    // the matching texture coordinates; a null texture draws the plain colour.
    void Quad(const GlTexture* texture, const Vector2 corners[4], const Vector2 uvs[4],
              GlColor colour);
    // An axis-aligned rectangle.
    void Rect(const GlTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, GlColor colour);
    void End();
    const GlTexture& white() const { return white_; }
    // Draw calls since the last ResetCounters.
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    void Flush();

    GlShader shader_;
    GlTexture white_;
    unsigned vao_ = 0, vbo_ = 0;
    int uTransform_ = -1, uTexture_ = -1;
    const GlTexture* current_ = nullptr;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace kestrune::plat
