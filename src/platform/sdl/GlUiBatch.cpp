/*
 * Collects textured quads as triangles in a CPU-side list and sends them to GL in as few draws as
 * their order allows. Init comes first, then each pass runs Begin, any number of SetClip, Quad and
 * Rect calls, and End. The list holds quads of a single texture, current_, and Flush empties it
 * when the texture or the clip changes and at the end. Flush relies on the program and blend state
 * set by Begin, so other GL drawing must not change them in between.
 */
#include "platform/sdl/GlUiBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/sdl/GlMatrix.h"

namespace kestrune::plat {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = texture(uTexture, vUv) * vColour;
}
)";

}  // namespace

GlUiBatch::~GlUiBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

Status GlUiBatch::Init() {
    if (Status built = shader_.Build(kVertex, kFragment); !built) return built;
    uTransform_ = shader_.Uniform("uTransform");
    uTexture_ = shader_.Uniform("uTexture");
    // The fragment shader multiplies texel by vertex colour, so a white texel leaves the plain
    // colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_.Upload(1, 1, white, false, false, false);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the layout along with the buffer bound at each pointer call, so
    // Flush only has to bind it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // With eight floats a vertex takes 32 bytes: position at 0, texture coordinates at 8, colour
    // at 16.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    // Room for 4096 quads of six vertices; a larger batch makes the vector grow.
    vertices_.reserve(6 * 4096);
    return Ok();
}

void GlUiBatch::Begin(int width, int height) {
    const GlMatrix toClip = GlMatrix::Orthographic(static_cast<float>(width > 0 ? width : 1),
                                                   static_cast<float>(height > 0 ? height : 1));
    current_ = nullptr;
    vertices_.clear();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA for both would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniformMatrix4fv(uTransform_, 1, GL_FALSE, toClip.m);
    glUniform1i(uTexture_, 0);
}

void GlUiBatch::SetClip(int x, int y, int width, int height) {
    // Quads already queued belong to the previous clip, so they are drawn before the scissor
    // changes.
    Flush();
    if (width < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, hence the clamp; a zero width or height hides everything.
    glScissor(x, y, width, height > 0 ? height : 0);
}

void GlUiBatch::Quad(const GlTexture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                     GlColor colour) {
    // Replaced before the comparison below, so untextured quads share a batch with each other. The
    // pointer is kept until the next Flush, so the caller's texture must live that long.
    if (!texture || !texture->valid()) texture = &white_;
    if (texture != current_) {
        Flush();
        current_ = texture;
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder)
        vertices_.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, colour.r, colour.g,
                             colour.b, colour.a});
}

void GlUiBatch::Rect(const GlTexture* texture, float x0, float y0, float x1, float y1, float u0,
                     float v0, float u1, float v1, GlColor colour) {
    const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Quad(texture, corners, uvs, colour);
}

void GlUiBatch::Flush() {
    // Also covers the first quad of a pass, when no texture has been chosen yet; empty flushes do
    // not count as draw calls.
    if (vertices_.empty() || !current_) return;
    current_->Bind(0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    // Clearing keeps the capacity, so later batches reuse the memory.
    vertices_.clear();
}

void GlUiBatch::End() {
    Flush();
    current_ = nullptr;
    // A clip left on would also cut whatever is drawn after this pass.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace kestrune::plat
