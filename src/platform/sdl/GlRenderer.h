#pragma once
#include "platform/sdl/BackEndOnly.h"
// The OpenGL drawing back end. Each frame it draws the frame's draw list as it stands: every
// view with the sky, the meshes (humanoids in their poses) and the weather particles, then the
// widget passes over them. It decides nothing about what is shown.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/GlFont.h"
#include "platform/sdl/GlMesh.h"
#include "platform/sdl/GlMeshPass.h"
#include "platform/sdl/GlSkyPass.h"
#include "platform/sdl/GlTexture.h"
#include "platform/sdl/GlUiBatch.h"
#include "platform/sdl/HumanoidRig.h"

namespace kestrune::plat {

class DrawList;
struct DrawView;
class SdlWindow;

class GlRenderer : public Renderer {
public:
    struct Stats {
        int meshes = 0;   // mesh items drawn, over all cameras
        int widgets = 0;  // graphics drawn
        int drawCalls = 0;
        int cameras = 0;
    };

    explicit GlRenderer(std::shared_ptr<SdlWindow> window);
    ~GlRenderer() override;

    // Shaders, built-in meshes and the font (a missing font is logged: text is then not drawn).
    Status Init();

    void RenderFrame(const DrawList& frame) override;
    bool headless() const override { return false; }

    // Keeps the pixels of the next frame drawn (for a screenshot).
    void CaptureNextFrame() { captureNext_ = true; }
    bool hasCapture() const { return !capture_.empty(); }
    // The captured frame, RGBA with the top row first.
    const std::vector<uint8_t>& capture() const { return capture_; }
    int captureWidth() const { return captureWidth_; }
    int captureHeight() const { return captureHeight_; }
    // Writes the captured frame as a PNG.
    Status WriteCapture(const std::string& path) const;

    // Counts of the last frame.
    const Stats& stats() const { return stats_; }

private:
    struct TextureEntry {
        std::weak_ptr<Texture2D> source;
        uint64_t revision = 0;
        FilterMode filter = FilterMode::Bilinear;
        std::unique_ptr<GlTexture> texture;
    };

    void DrawViews(const DrawList& frame);
    void DrawWeather(const DrawList& frame, const DrawView& view);
    void DrawWidgets(const DrawList& frame);
    const GlTexture* TextureFor(const std::shared_ptr<Texture2D>& texture);
    void ReadPixels(int width, int height);

    std::shared_ptr<SdlWindow> window_;
    GlMeshPass meshPass_;
    GlSkyPass skyPass_;
    GlUiBatch uiBatch_;
    GlFont font_;
    bool fontLoaded_ = false;
    HumanoidRig rig_;
    GlMesh plane_, box_, sphere_, capsule_, humanoid_;
    GlTexture disc_;  // for the on-screen controls
    std::map<const Texture2D*, TextureEntry> textures_;

    GlEnvironment environment_;
    std::vector<GlDrawItem> items_;
    std::vector<std::array<GlMatrix, HumanoidRig::kJoints>> poses_;
    ProceduralMesh particleMesh_;  // scratch, rebuilt per view
    GlMesh particles_;
    int screenWidth_ = 1, screenHeight_ = 1;

    bool captureNext_ = false;
    std::vector<uint8_t> capture_;
    int captureWidth_ = 0, captureHeight_ = 0;
    uint64_t frames_ = 0;
    Stats stats_;
};

}  // namespace kestrune::plat
