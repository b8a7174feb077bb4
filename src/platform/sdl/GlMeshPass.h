#pragma once
#include "platform/sdl/BackEndOnly.h"
// Draws the 3D view of one camera: lit, textured, coloured meshes (rigid or jointed) under one
// directional light, with fog, opaque items first and see-through ones after, back to front.
#include <array>
#include <string>
#include <vector>

#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/GlMesh.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/GlTexture.h"
#include "platform/sdl/GlUiBatch.h"

namespace kestrune::plat {

struct GlDrawItem {
    static constexpr int kMaxJoints = 12;
    static constexpr int kSlots = 4;

    const GlMesh* mesh = nullptr;
    GlMatrix model;
    std::array<GlColor, kSlots> colours{};  // slot 0 is the material colour
    const GlTexture* texture = nullptr;     // null: plain colour
    float uvScale[2] = {1.0f, 1.0f};
    float uvOffset[2] = {0.0f, 0.0f};
    // Joint matrices of a jointed mesh (its vertices name their joint); empty for rigid ones.
    const GlMatrix* joints = nullptr;
    int jointCount = 0;
    bool lit = true;
};

struct GlEnvironment {
    Vector3 lightDirection{0.3f, -1.0f, 0.4f};  // the way the light travels
    GlColor lightColour{1.0f, 0.96f, 0.9f, 1.0f};
    float lightIntensity = 1.0f;
    GlColor ambient{0.42f, 0.45f, 0.5f, 1.0f};
    bool fog = false;
    int fogMode = 1;  // 1 linear, 2 exponential, 3 exponential squared
    GlColor fogColour{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStart = 0.0f, fogEnd = 300.0f, fogDensity = 0.01f;
};

struct GlCameraView {
    GlMatrix view;
    GlMatrix projection;
    Vector3 position;
    int x = 0, y = 0, width = 1, height = 1;  // viewport in pixels, bottom-left origin
    bool clear = true;
    GlColor clearColour{0.45f, 0.62f, 0.85f, 1.0f};
};

class GlMeshPass {
public:
    Status Init();
    // Draws `items` (reordered: see-through ones are sorted in place).
    void Draw(const GlCameraView& camera, const GlEnvironment& env, std::vector<GlDrawItem>& items);
    int drawCalls() const { return drawCalls_; }

private:
    void DrawItem(const GlDrawItem& item);

    GlShader shader_;
    GlTexture white_;
    struct Uniforms {
        int viewProjection, model, normalMatrix, joints, uvTransform, slotColours, texture,
            lightDirection, lightColour, ambient, cameraPosition, fogMode, fogColour, fogParams,
            lit;
    } u_{};
    std::array<GlMatrix, GlDrawItem::kMaxJoints> identityJoints_{};
    std::vector<size_t> transparent_;  // scratch
    std::vector<size_t> opaque_;       // scratch
    Vector3 cameraPosition_;
    int drawCalls_ = 0;
};

}  // namespace kestrune::plat
