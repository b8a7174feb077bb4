#include "platform/sdl/GlSkyPass.h"

#include <epoxy/gl.h>

namespace kestrune::plat {

namespace {

// One triangle over the whole viewport; each pixel's view direction comes from the inverse of
// the camera's rotation and projection.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vClip = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverse;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
    vec4 far = uInverse * vec4(vClip, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w);
    float up = dir.y;
    vec3 c = up > 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.45, up)) : uHorizon;
    fragColour = vec4(c, 1.0);
}
)";

// Inverse of a rotation-only view times a perspective projection, built directly.
GlMatrix InverseRotationProjection(const GlMatrix& view, const GlMatrix& projection) {
    // Projection inverse for the x, y and w rows we use: clip (x, y, 1, 1) -> view direction.
    GlMatrix inv;
    inv.m[0] = 1.0f / projection.m[0];
    inv.m[5] = 1.0f / projection.m[5];
    inv.m[10] = 0.0f;
    inv.m[14] = 1.0f;  // z comes out as 1: the direction at view depth 1
    inv.m[11] = 0.0f;
    inv.m[15] = 1.0f;
    GlMatrix rotT;  // the view's rotation transposed: view space to world space
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) rotT.m[c * 4 + r] = view.m[r * 4 + c];
    return rotT * inv;
}

}  // namespace

GlSkyPass::~GlSkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

Status GlSkyPass::Init() {
    if (Status built = shader_.Build(kVertex, kFragment); !built) return built;
    uInverse_ = shader_.Uniform("uInverse");
    uZenith_ = shader_.Uniform("uZenith");
    uHorizon_ = shader_.Uniform("uHorizon");
    glGenVertexArrays(1, &vao_);
    return Ok();
}

void GlSkyPass::Draw(const GlMatrix& view, const GlMatrix& projection, GlColor zenith,
                     GlColor horizon) {
    const GlMatrix inverse = InverseRotationProjection(view, projection);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    shader_.Use();
    glUniformMatrix4fv(uInverse_, 1, GL_FALSE, inverse.m);
    glUniform3f(uZenith_, zenith.r, zenith.g, zenith.b);
    glUniform3f(uHorizon_, horizon.r, horizon.g, horizon.b);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace kestrune::plat
