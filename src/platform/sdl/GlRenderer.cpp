/*
 * Turns a frame's draw list into GL calls and shows the result in the window. Init has to succeed
 * first, with the GL context current. RenderFrame then clears the window, lets DrawViews draw the
 * sky, meshes and weather of each view, and lets DrawWidgets put the UI on top. Both get their
 * pictures through TextureFor, which keeps GPU copies between frames. The item and pose lists are
 * members refilled each frame, and items point into the poses, so those must stay put until the
 * last view is drawn.
 */
#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlWindow.h"

namespace kestrune::plat {

namespace {

GlColor ToGl(Color c) { return {c.r, c.g, c.b, c.a}; }

// Colours of the humanoid's fixed slots: trousers, skin, boots and face guard.
constexpr GlColor kTrousers{0.86f, 0.84f, 0.78f, 1.0f};
constexpr GlColor kSkin{0.78f, 0.58f, 0.44f, 1.0f};
constexpr GlColor kBoots{0.08f, 0.08f, 0.09f, 1.0f};

// Expands a texture's bytes to four per pixel, so a 2 x 2 RGB24 picture grows from 12 bytes to 16.
// The loops and the copy stop at the end of the source, so data shorter than width times height is
// never read past; the pixels it does not reach stay as resize left them, which is zero in a new
// vector.
void ToRgba(const Texture2D& t, std::vector<uint8_t>& out) {
    const auto& d = t.data();
    const size_t n = static_cast<size_t>(t.width()) * t.height();
    out.resize(n * 4);
    switch (t.format()) {
        case TextureFormat::RGBA32:
            std::copy(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(std::min(d.size(), n * 4)),
                      out.begin());
            break;
        case TextureFormat::RGB24:
            for (size_t i = 0; i < n && i * 3 + 2 < d.size(); ++i) {
                out[i * 4 + 0] = d[i * 3 + 0];
                out[i * 4 + 1] = d[i * 3 + 1];
                out[i * 4 + 2] = d[i * 3 + 2];
                out[i * 4 + 3] = 255;
            }
            break;
        case TextureFormat::Alpha8:  // colour reads 0, as Texture2D::GetPixel has it
            for (size_t i = 0; i < n && i < d.size(); ++i) {
                out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
                out[i * 4 + 3] = d[i];
            }
            break;
    }
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<SdlWindow> window) : window_(std::move(window)) {
    items_.reserve(512);
    poses_.reserve(64);
}

// window_ is the first member, so it is released last: the GL context outlives every GL object.
GlRenderer::~GlRenderer() = default;

// A failing shader pass ends the start-up with its error, while a failing font only clears
// fontLoaded_, which DrawWidgets checks before each text.
Status GlRenderer::Init() {
    if (Status s = meshPass_.Init(); !s) return s;
    if (Status s = skyPass_.Init(); !s) return s;
    if (Status s = uiBatch_.Init(); !s) return s;
    plane_.Upload(ProceduralMesh::Plane(1.0f, 1.0f));
    box_.Upload(ProceduralMesh::Box({1.0f, 1.0f, 1.0f}));
    sphere_.Upload(ProceduralMesh::Sphere(0.5f, 24, 16));
    capsule_.Upload(ProceduralMesh::Capsule(0.5f, 2.0f, 20, 6));
    humanoid_.Upload(rig_.mesh());
    // A soft-edged disc for the on-screen controls.
    constexpr int kDisc = 64;
    // White everywhere; the loop below changes only the alpha.
    std::vector<uint8_t> disc(kDisc * kDisc * 4, 255);
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            // Pixel centres mapped to -1..1 across the disc, so d is 1 at the rim. The radius is
            // 32 pixels, which makes (1 - d) * 32 the distance to the rim in pixels, and the edge
            // fades over the last one: d = 0.98 gives 0.64, alpha 163; d = 0.75 gives 8, clamped
            // to alpha 255; the corners get 0.
            const float dx = (x + 0.5f) / kDisc * 2.0f - 1.0f,
                        dy = (y + 0.5f) / kDisc * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            disc[(y * kDisc + x) * 4 + 3] =
                static_cast<uint8_t>(Mathf::Clamp01((1.0f - d) * kDisc * 0.5f) * 255.0f);
        }
    disc_.Upload(kDisc, kDisc, disc.data(), true, false, false);
    const Status font = font_.Load(GlFont::kDefaultPath);
    fontLoaded_ = font.ok();
    if (!fontLoaded_) LogError("Text will not be drawn: " + font.error());
    return Ok();
}

// Returns the GPU copy of a texture, uploading it on first use and again when its revision or
// filter mode has changed. A null texture gives null. The cache owns the returned object, and
// RenderFrame drops entries only after presenting, so the pointer holds for the rest of the frame.
const GlTexture* GlRenderer::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    TextureEntry& e = textures_[texture.get()];
    // The key is a bare address, which a new texture can get after an old one is freed. The weak
    // pointer tells the two apart without keeping the picture alive.
    const bool same = !e.source.expired() && e.source.lock() == texture;
    if (!same || e.revision != texture->revision() || e.filter != texture->filterMode ||
        !e.texture) {
        std::vector<uint8_t> rgba;
        ToRgba(*texture, rgba);
        if (!e.texture) e.texture = std::make_unique<GlTexture>();
        const bool linear = texture->filterMode != FilterMode::Point;
        e.texture->Upload(texture->width(), texture->height(), rgba.data(), linear,
                          texture->mipChain(), true);
        // These parameters go to whichever texture is bound, so this relies on Upload leaving its
        // texture bound. GL_LINEAR_MIPMAP_NEAREST blends within one mip level but not between two.
        if (texture->mipChain() && texture->filterMode == FilterMode::Bilinear)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        if (texture->anisoLevel > 1 && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                            static_cast<float>(texture->anisoLevel));
        e.source = texture;
        e.revision = texture->revision();
        e.filter = texture->filterMode;
    }
    return e.texture.get();
}

// Translates the environment, the poses and the meshes once, then draws the same item list for
// each view; only the camera differs, and the mesh pass sorts anew for each.
void GlRenderer::DrawViews(const DrawList& frame) {
    const DrawEnvironment& env = frame.environment;
    environment_ = GlEnvironment{};
    // Without a light the intensity is 0, which leaves the meshes with ambient light only.
    environment_.lightIntensity = env.hasLight ? env.lightIntensity : 0.0f;
    environment_.lightDirection = env.lightDirection;
    environment_.lightColour = ToGl(env.lightColour);
    environment_.ambient = ToGl(env.ambient);
    environment_.fog = env.fog;
    // The numbers are the ones the mesh shader tests for; 0, no fog, is chosen by the mesh pass
    // itself.
    environment_.fogMode = env.fogMode == FogMode::Linear        ? 1
                           : env.fogMode == FogMode::Exponential ? 2
                                                                 : 3;
    environment_.fogColour = ToGl(env.fogColour);
    environment_.fogStart = env.fogStart;
    environment_.fogEnd = env.fogEnd;
    environment_.fogDensity = env.fogDensity;

    // The vector gets its full size before any item takes a pointer into it; growing it later
    // could leave those pointers dangling.
    poses_.resize(frame.poses.size());
    for (size_t i = 0; i < frame.poses.size(); ++i) rig_.Evaluate(frame.poses[i], poses_[i]);
    items_.clear();
    for (const DrawMesh& m : frame.meshes) {
        GlDrawItem item;
        switch (m.mesh) {
            case PrimitiveType::Plane: item.mesh = &plane_; break;
            case PrimitiveType::Box: item.mesh = &box_; break;
            case PrimitiveType::Sphere: item.mesh = &sphere_; break;
            case PrimitiveType::Capsule: item.mesh = &capsule_; break;
            case PrimitiveType::Humanoid: item.mesh = &humanoid_; break;
        }
        item.model = m.model;
        item.colours[0] = ToGl(m.colour);
        // The mesh pass blends what is not fully opaque.
        if (m.blend && item.colours[0].a >= 1.0f) item.colours[0].a = 0.999f;
        item.texture = TextureFor(m.texture);
        item.uvScale[0] = m.uvScale.x;
        item.uvScale[1] = m.uvScale.y;
        item.uvOffset[0] = m.uvOffset.x;
        item.uvOffset[1] = m.uvOffset.y;
        item.lit = m.lit;
        if (m.mesh == PrimitiveType::Humanoid && m.pose >= 0 &&
            static_cast<size_t>(m.pose) < poses_.size()) {
            // A uniform picture brings the trousers' colour; plain players get the fixed one.
            item.colours[1] = m.texture ? GlColor{1, 1, 1, 1} : kTrousers;
            item.colours[2] = kSkin;
            item.colours[3] = kBoots;
            // The fixed slots follow the material's alpha, so a figure at 0.5 fades as a whole
            // instead of keeping solid boots and skin.
            item.colours[1].a = item.colours[2].a = item.colours[3].a = item.colours[0].a;
            item.joints = poses_[static_cast<size_t>(m.pose)].data();
            item.jointCount = HumanoidRig::kJoints;
        }
        items_.push_back(item);
    }

    const GlColor sky = ToGl(env.skyColour);
    for (const DrawView& v : frame.views) {
        GlCameraView view;
        view.x = static_cast<int>(std::lround(v.pixels.x));
        view.y = static_cast<int>(std::lround(v.pixels.y));
        view.width = static_cast<int>(std::lround(v.pixels.width));
        view.height = static_cast<int>(std::lround(v.pixels.height));
        // A view that rounds to no pixels is skipped before it is counted or drawn.
        if (view.width <= 0 || view.height <= 0) continue;
        view.position = v.position;
        view.view = v.view;
        view.projection = v.projection;
        // Every camera paints the sky into its own viewport (split screens, insets).
        view.clear = true;
        view.clearColour = sky;
        // The sky has to be down before the meshes. The scissor confines the depth clear to this
        // view, because glClear ignores the viewport, and clear = false then stops the mesh pass
        // from painting the flat colour over the sky.
        if (env.skybox) {
            glViewport(view.x, view.y, view.width, view.height);
            glEnable(GL_SCISSOR_TEST);
            glScissor(view.x, view.y, view.width, view.height);
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            skyPass_.Draw(view.view, view.projection, ToGl(env.skyZenith), ToGl(env.skyHorizon));
            view.clear = false;
        }
        meshPass_.Draw(view, environment_, items_);
        // Counts each item once per view: 100 items in two views add 200.
        stats_.meshes += static_cast<int>(items_.size());
        stats_.drawCalls += meshPass_.drawCalls();
        ++stats_.cameras;
        DrawWeather(frame, v);
    }
}

// Builds the ribbons for one view, since their sides depend on where the camera is. Each effect is
// uploaded into the same GPU mesh and drawn at once, before the next effect overwrites it.
void GlRenderer::DrawWeather(const DrawList& frame, const DrawView& v) {
    if (frame.particles.empty()) return;
    // Each streak a flat ribbon turned towards the camera, all in one see-through mesh per
    // effect.
    for (const DrawParticles& p : frame.particles) {
        particleMesh_.vertices.clear();
        particleMesh_.indices.clear();
        const Vector3 streak = p.streak;
        for (int i = 0; i < p.count; ++i) {
            const Vector3 a = p.positions[i];
            Vector3 side = Vector3::Cross(streak, v.position - a);
            const float len = side.magnitude();
            // The cross product vanishes when the streak is zero or points straight at the camera;
            // such a ribbon has no visible side, and the division below would fail.
            if (len < 1e-6f) continue;
            // Scales the side to half the width: with width 0.02 and len 5 it ends up 0.01 long,
            // and the corners lie that far to either side.
            side = side * (p.width * 0.5f / len);
            const Vector3 b = a + streak;
            const Vector3 n = (v.position - a).normalized();
            const auto base = static_cast<uint32_t>(particleMesh_.vertices.size());
            // The corners run clockwise as the camera sees them, which the mesh pass takes as the
            // front. For a streak pointing down and a camera towards -z, side is +x, so the order
            // is top left, top right, bottom right, bottom left.
            particleMesh_.vertices.push_back({a - side, n, {0, 0}, 0, 0});
            particleMesh_.vertices.push_back({a + side, n, {1, 0}, 0, 0});
            particleMesh_.vertices.push_back({b + side, n, {1, 1}, 0, 0});
            particleMesh_.vertices.push_back({b - side, n, {0, 1}, 0, 0});
            // Two triangles share four vertices; the third ribbon starts at base 8 and adds 8, 9,
            // 10 and 8, 10, 11.
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) particleMesh_.indices.push_back(base + k);
        }
        if (particleMesh_.indices.empty()) continue;
        particles_.Upload(particleMesh_);
        GlCameraView view;
        view.x = static_cast<int>(std::lround(v.pixels.x));
        view.y = static_cast<int>(std::lround(v.pixels.y));
        view.width = static_cast<int>(std::lround(v.pixels.width));
        view.height = static_cast<int>(std::lround(v.pixels.height));
        view.position = v.position;
        view.view = v.view;
        view.projection = v.projection;
        // Keeps the sky and meshes already drawn in this view.
        view.clear = false;
        std::vector<GlDrawItem> one(1);
        one[0].mesh = &particles_;
        one[0].colours[0] = ToGl(p.colour);
        if (one[0].colours[0].a >= 1.0f) one[0].colours[0].a = 0.999f;  // drawn after the solids
        one[0].lit = false;
        meshPass_.Draw(view, environment_, one);
        stats_.drawCalls += meshPass_.drawCalls();
    }
}

// Replays the widget commands in list order, so later ones land on top. Begin starts a batch, and
// anything before the first Begin is ignored.
void GlRenderer::DrawWidgets(const DrawList& frame) {
    bool open = false;
    for (const DrawWidget& w : frame.widgets) {
        switch (w.kind) {
            case DrawWidget::Kind::Begin:
                // The list has no end command: a batch is closed by the next Begin or after the
                // loop.
                if (open) uiBatch_.End();
                // The views left their own rectangle as the viewport, while widgets use the whole
                // window.
                glViewport(0, 0, screenWidth_, screenHeight_);
                uiBatch_.Begin(screenWidth_, screenHeight_);
                open = true;
                break;
            case DrawWidget::Kind::Clip:
                if (open) uiBatch_.SetClip(w.clip[0], w.clip[1], w.clip[2], w.clip[3]);
                break;
            case DrawWidget::Kind::Quad:
            case DrawWidget::Kind::Disc: {
                if (!open) break;
                const GlTexture* t = w.kind == DrawWidget::Kind::Disc ? &disc_ : TextureFor(w.texture);
                uiBatch_.Quad(t, w.corners.data(), w.uvs.data(), ToGl(w.colour));
                ++stats_.widgets;
                break;
            }
            case DrawWidget::Kind::Text:
                if (!open || !fontLoaded_ || !w.text) break;
                font_.Draw(uiBatch_, *w.text, w.pixelSize, w.layout, ToGl(w.colour), w.toScreen);
                ++stats_.widgets;
                break;
        }
    }
    if (open) uiBatch_.End();
}

// Copies the frame into capture_, turned upright. With height 3, image row 0 comes from GL row 2
// and row 2 from GL row 0.
void GlRenderer::ReadPixels(int width, int height) {
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    capture_.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL's first row is the bottom one; images start at the top. The frame is opaque.
    for (int y = 0; y < height; ++y)
        std::copy(raw.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row),
                  raw.begin() + static_cast<std::ptrdiff_t>((height - y) * row),
                  capture_.begin() + static_cast<std::ptrdiff_t>(y * row));
    for (size_t i = 3; i < capture_.size(); i += 4) capture_[i] = 255;
    captureWidth_ = width;
    captureHeight_ = height;
}

// The capture is kept after writing, so it can be written again until another frame replaces it.
Status GlRenderer::WriteCapture(const std::string& path) const {
    if (capture_.empty()) {
        return Fail("no frame was captured");
    }
    return PngWriter::Write(path, captureWidth_, captureHeight_, capture_);
}

void GlRenderer::RenderFrame(const DrawList& frame) {
    // A closed window draws nothing and leaves the last counts and a pending capture request as
    // they are.
    if (!window_ || !window_->isOpen()) return;
    stats_ = {};
    uiBatch_.ResetCounters();
    // At least one pixel each way, so a window reporting size 0 cannot lead to an empty screen
    // size further on.
    screenWidth_ = std::max(1, window_->width());
    screenHeight_ = std::max(1, window_->height());

    glViewport(0, 0, screenWidth_, screenHeight_);
    // glClear obeys the scissor, so it has to be off for the black to reach parts that no view
    // covers.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawViews(frame);
    DrawWidgets(frame);
    stats_.drawCalls += uiBatch_.drawCalls();

    // Read after the widgets, so they are in the picture, and before Present, because the back
    // buffer's contents are not guaranteed after a swap. The request covers one frame.
    if (captureNext_) {
        captureNext_ = false;
        ReadPixels(screenWidth_, screenHeight_);
    }
    window_->Present();
    // Drop the uploads of textures nobody holds any more, now and then.
    if (++frames_ % 300 == 0)
        for (auto it = textures_.begin(); it != textures_.end();)
            it = it->second.source.expired() ? textures_.erase(it) : std::next(it);
}

}  // namespace kestrune::plat
