/*
 * Draws a list of items for one camera with a single shader program. Init builds the program and
 * looks up its uniforms, and must succeed before Draw. Draw sets the camera, light and fog once,
 * splits the items into two index lists, sorts each by distance and hands them to DrawItem, which
 * sets the per-item uniforms. The program and the GL state are shared by all items of a call, so
 * the order of the state changes matters.
 */
#include "platform/sdl/GlMeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace kestrune::plat {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aJoint;
layout(location = 4) in float aSlot;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uJoints[12];
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out int vSlot;
void main() {
    int j = clamp(int(aJoint + 0.5), 0, 11);
    vec4 local = uJoints[j] * vec4(aPosition, 1.0);
    vec4 world = uModel * local;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * (mat3(uJoints[j]) * aNormal);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vSlot = clamp(int(aSlot + 0.5), 0, 3);
    gl_Position = uViewProjection * world;
}
)";

// In the fog part f is the share of the surface's own colour that is left. Linear fog from 0 to
// 300 at distance 75 gives 225 / 300 = 0.75; both exponential forms with density 0.01 give about
// 0.37 at distance 100. The 1e-4 floor avoids a division by zero when start and end are equal.
// Unlit items skip the light but still get the fog.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in int vSlot;
uniform vec4 uSlotColours[4];
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColour;
uniform vec3 uFogParams;
uniform int uLit;
out vec4 fragColour;
void main() {
    // Skin and boots keep their own colour; the texture dresses the rest.
    vec4 base = (vSlot <= 1 ? texture(uTexture, vUv) : vec4(1.0)) * uSlotColours[vSlot];
    vec3 colour = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        colour *= uAmbient + uLightColour * diffuse;
    }
    if (uFogMode != 0) {
        float d = distance(vWorld, uCameraPosition);
        float f;
        if (uFogMode == 1) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.z * d);
        else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
        colour = mix(uFogColour, colour, f);
    }
    fragColour = vec4(colour, base.a);
}
)";

}  // namespace

Status GlMeshPass::Init() {
    if (Status built = shader_.Build(kVertex, kFragment); !built) return built;
    // The names must match the uniforms declared in the shader strings above.
    u_.viewProjection = shader_.Uniform("uViewProjection");
    u_.model = shader_.Uniform("uModel");
    u_.normalMatrix = shader_.Uniform("uNormalMatrix");
    u_.joints = shader_.Uniform("uJoints");
    u_.uvTransform = shader_.Uniform("uUvTransform");
    u_.slotColours = shader_.Uniform("uSlotColours");
    u_.texture = shader_.Uniform("uTexture");
    u_.lightDirection = shader_.Uniform("uLightDirection");
    u_.lightColour = shader_.Uniform("uLightColour");
    u_.ambient = shader_.Uniform("uAmbient");
    u_.cameraPosition = shader_.Uniform("uCameraPosition");
    u_.fogMode = shader_.Uniform("uFogMode");
    u_.fogColour = shader_.Uniform("uFogColour");
    u_.fogParams = shader_.Uniform("uFogParams");
    u_.lit = shader_.Uniform("uLit");
    const uint8_t white[4] = {255, 255, 255, 255};
    // Slots 0 and 1 are always multiplied by a texture, so an item without a valid one binds this
    // white pixel and keeps its plain colour.
    white_.Upload(1, 1, white, false, false, false);
    transparent_.reserve(256);
    return Ok();
}

void GlMeshPass::Draw(const GlCameraView& camera, const GlEnvironment& env,
                      std::vector<GlDrawItem>& items) {
    // Counts this call alone; a caller drawing several views has to read it after each one.
    drawCalls_ = 0;
    cameraPosition_ = camera.position;
    glViewport(camera.x, camera.y, camera.width, camera.height);
    // glClear ignores the viewport, so the scissor is what keeps the clears below inside this
    // camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(camera.x, camera.y, camera.width, camera.height);
    if (camera.clear) {
        glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Depth is emptied in both branches, so a call never tests against depth left by an
        // earlier one; here the colours already drawn stay.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our meshes wind outwards in a left-handed frame (see ProceduralMesh)
    glDisable(GL_BLEND);

    shader_.Use();
    const GlMatrix vp = camera.projection * camera.view;
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, vp.m);
    const Vector3 l = env.lightDirection.normalized();
    glUniform3f(u_.lightDirection, l.x, l.y, l.z);
    // Intensity is folded into the colour, so 0 leaves the ambient light alone.
    const float k = env.lightIntensity;
    glUniform3f(u_.lightColour, env.lightColour.r * k, env.lightColour.g * k,
                env.lightColour.b * k);
    glUniform3f(u_.ambient, env.ambient.r, env.ambient.g, env.ambient.b);
    glUniform3f(u_.cameraPosition, camera.position.x, camera.position.y, camera.position.z);
    glUniform1i(u_.fogMode, env.fog ? std::clamp(env.fogMode, 1, 3) : 0);
    glUniform3f(u_.fogColour, env.fogColour.r, env.fogColour.g, env.fogColour.b);
    glUniform3f(u_.fogParams, env.fogStart, env.fogEnd, env.fogDensity);
    glUniform1i(u_.texture, 0);

    transparent_.clear();
    opaque_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const GlDrawItem& item = items[i];
        bool seeThrough = false;
        // One faded slot is enough to move the whole item: alphas of 1, 1, 0.5 and 1 put it in the
        // see-through list.
        for (const GlColor& c : item.colours) seeThrough = seeThrough || c.a < 0.999f;
        (seeThrough ? transparent_ : opaque_).push_back(i);
    }
    // Squared distance from the camera to the model's origin (the translation in elements 12 to
    // 14), which orders the same as the true distance without a root. Only indices are sorted by
    // it.
    auto distance = [&](size_t i) {
        const GlMatrix& m = items[i].model;
        return (Vector3{m.m[12], m.m[13], m.m[14]} - camera.position).sqrMagnitude();
    };
    // Solids nearest first, so the depth test spares the software rasteriser the shading of
    // what they hide (the turf under the players, the grass under the field); equal distances
    // keep the list's order.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [&](size_t a, size_t b) { return distance(a) < distance(b); });
    for (size_t i : opaque_) DrawItem(items[i]);
    if (!transparent_.empty()) {
        std::sort(transparent_.begin(), transparent_.end(),
                  [&](size_t a, size_t b) { return distance(a) > distance(b); });
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: source 0.5 over 1 gives
        // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through items are still hidden by nearer solids but write no depth, so they do not
        // cut holes in one another.
        glDepthMask(GL_FALSE);
        for (size_t i : transparent_) DrawItem(items[i]);
        // Must be switched back on: glClear obeys the depth mask, and the next call's depth clear
        // would otherwise do nothing.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlMeshPass::DrawItem(const GlDrawItem& item) {
    if (!item.mesh) return;
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m);
    float normal[9];
    item.model.NormalMatrix(normal);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal);
    const GlMatrix* joints =
        item.joints && item.jointCount > 0 ? item.joints : identityJoints_.data();
    const int count = item.joints ? std::min(item.jointCount, GlDrawItem::kMaxJoints) : 1;
    // Replaces the first `count` matrices only; later ones keep what an earlier item set, so a
    // mesh's vertices must name joints below that count. A mesh without joints gets one matrix and
    // has to use joint 0.
    glUniformMatrix4fv(u_.joints, count, GL_FALSE, joints[0].m);
    glUniform4f(u_.uvTransform, item.uvScale[0], item.uvScale[1], item.uvOffset[0],
                item.uvOffset[1]);
    float colours[GlDrawItem::kSlots * 4];
    for (int i = 0; i < GlDrawItem::kSlots; ++i) {
        colours[i * 4 + 0] = item.colours[i].r;
        colours[i * 4 + 1] = item.colours[i].g;
        colours[i * 4 + 2] = item.colours[i].b;
        colours[i * 4 + 3] = item.colours[i].a;
    }
    glUniform4fv(u_.slotColours, GlDrawItem::kSlots, colours);
    glUniform1i(u_.lit, item.lit ? 1 : 0);
    (item.texture && item.texture->valid() ? *item.texture : white_).Bind(0);
    item.mesh->Draw();
    ++drawCalls_;
}

}  // namespace kestrune::plat
