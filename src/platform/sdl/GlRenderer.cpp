#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

namespace {

GlColor ToGl(Color c) { return {c.r, c.g, c.b, c.a}; }

GlColor Mix(GlColor a, GlColor b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Colours of the humanoid's fixed slots: trousers, skin, boots and face guard.
constexpr GlColor kTrousers{0.86f, 0.84f, 0.78f, 1.0f};
constexpr GlColor kSkin{0.78f, 0.58f, 0.44f, 1.0f};
constexpr GlColor kBoots{0.08f, 0.08f, 0.09f, 1.0f};

// The world transform of an object as a matrix (the scale as the object reports it).
GlMatrix WorldMatrix(const Object* o) {
    return GlMatrix::TRS(o->position(), o->rotation(), o->lossyScale());
}

// The four corners of a widget's rectangle on the screen, lower left first, counter-clockwise;
// `toScreen` takes the canvas's world space to pixels (identity for an overlay, whose world
// space is the screen). Reads the rectangle as laid out; changes nothing.
void Corners(const GlMatrix& toScreen, const Object* o, const RectTransform& rt, Vector2 out[4]) {
    const Rect r = rt.rect();
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                              {r.xMax(), r.yMin(), 0.0f},
                              {r.xMax(), r.yMax(), 0.0f},
                              {r.xMin(), r.yMax(), 0.0f}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = toScreen.TransformPoint(o->TransformPoint(local[i]));
        out[i] = {p.x, p.y};
    }
}

// Clip space of a camera's viewport to screen pixels.
GlMatrix ViewportMatrix(const Rect& px) {
    return GlMatrix::Translation({px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f}) *
           GlMatrix::Scaling({px.width * 0.5f, px.height * 0.5f, 1.0f});
}

Vector2 Lerp2(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// A point of the quad `c` (lower left, lower right, upper right, upper left) at (u, v) in 0..1.
Vector2 At(const Vector2 c[4], float u, float v) {
    return Lerp2(Lerp2(c[0], c[1], u), Lerp2(c[3], c[2], u), v);
}

void Align(TextAnchor a, float& x, float& y) {
    const int i = static_cast<int>(a);
    x = (i % 3) * 0.5f;
    y = 1.0f - (i / 3) * 0.5f;
}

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
    poseOf_.reserve(512);
}

// window_ is the first member, so it is released last: the GL context outlives every GL object.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error) {
    if (!meshPass_.Init(error) || !skyPass_.Init(error) || !uiBatch_.Init(error)) return false;
    plane_.Upload(ProceduralMesh::Plane(1.0f, 1.0f));
    box_.Upload(ProceduralMesh::Box({1.0f, 1.0f, 1.0f}));
    sphere_.Upload(ProceduralMesh::Sphere(0.5f, 24, 16));
    capsule_.Upload(ProceduralMesh::Capsule(0.5f, 2.0f, 20, 6));
    humanoid_.Upload(rig_.mesh());
    // A soft-edged disc for the on-screen controls.
    constexpr int kDisc = 64;
    std::vector<uint8_t> disc(kDisc * kDisc * 4, 255);
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            const float dx = (x + 0.5f) / kDisc * 2.0f - 1.0f,
                        dy = (y + 0.5f) / kDisc * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            disc[(y * kDisc + x) * 4 + 3] =
                static_cast<uint8_t>(Mathf::Clamp01((1.0f - d) * kDisc * 0.5f) * 255.0f);
        }
    disc_.Upload(kDisc, kDisc, disc.data(), true, false, false);
    std::string fontError;
    fontLoaded_ = font_.Load(GlFont::kDefaultPath, fontError);
    if (!fontLoaded_) Log("Text will not be drawn: " + fontError);
    return true;
}

const GlTexture* GlRenderer::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    TextureEntry& e = textures_[texture.get()];
    const bool same = !e.source.expired() && e.source.lock() == texture;
    if (!same || e.revision != texture->revision() || e.filter != texture->filterMode ||
        !e.texture) {
        std::vector<uint8_t> rgba;
        ToRgba(*texture, rgba);
        if (!e.texture) e.texture = std::make_unique<GlTexture>();
        const bool linear = texture->filterMode != FilterMode::Point;
        e.texture->Upload(texture->width(), texture->height(), rgba.data(), linear,
                          texture->mipChain(), true);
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

void GlRenderer::Gather(Engine& engine) {
    items_.clear();
    poses_.clear();
    poseOf_.clear();

    // The scene's light: the first live directional light; ambient light only without one.
    environment_ = GlEnvironment{};
    environment_.lightIntensity = 0.0f;
    for (Light* l : engine.FindComponents<Light>()) {
        if (!l->isActiveAndEnabled() || l->type != LightType::Directional) continue;
        environment_.lightDirection = l->object()->forward();
        environment_.lightColour = ToGl(l->color);
        environment_.lightIntensity = l->intensity;
        break;
    }
    if (auto* rs = engine.GetSystem<RenderSystem>()) {
        const RenderSettings& s = rs->sceneSettings();
        environment_.ambient = ToGl(s.ambientLight);
        environment_.fog = s.fog;
        environment_.fogMode = s.fogMode == FogMode::Linear        ? 1
                               : s.fogMode == FogMode::Exponential ? 2
                                                                   : 3;
        environment_.fogColour = ToGl(s.fogColor);
        environment_.fogStart = s.fogStartDistance;
        environment_.fogEnd = s.fogEndDistance;
        environment_.fogDensity = s.fogDensity;
    }

    for (MeshRenderer* r : engine.FindComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        Object* o = r->object();
        const MeshFilter* filter = o->GetComponent<MeshFilter>();
        if (!filter) continue;
        GlDrawItem item;
        switch (filter->mesh) {
            case PrimitiveType::Plane: item.mesh = &plane_; break;
            case PrimitiveType::Box: item.mesh = &box_; break;
            case PrimitiveType::Sphere: item.mesh = &sphere_; break;
            case PrimitiveType::Capsule: item.mesh = &capsule_; break;
            case PrimitiveType::Humanoid: item.mesh = &humanoid_; break;
        }
        item.model = WorldMatrix(o);
        const Material* m = r->sharedMaterial().get();
        item.colours[0] = m ? ToGl(m->color) : GlColor{};
        if (m && m->mainTexture) item.texture = TextureFor(m->mainTexture);
        size_t pose = SIZE_MAX;
        if (filter->mesh == PrimitiveType::Humanoid) {
            item.colours[1] = kTrousers;
            item.colours[2] = kSkin;
            item.colours[3] = kBoots;
            item.colours[1].a = item.colours[2].a = item.colours[3].a = item.colours[0].a;
            // The joints follow the animator.
            const Animator* a = o->GetComponent<Animator>();
            const HumanoidPose p =
                a && a->isActiveAndEnabled() ? HumanoidPose::Following(*a) : HumanoidPose{};
            poses_.emplace_back();
            rig_.Evaluate(p, poses_.back());
            pose = poses_.size() - 1;
        }
        items_.push_back(item);
        poseOf_.push_back(pose);
    }
    // poses_ has stopped growing: point the jointed items at their poses.
    for (size_t i = 0; i < items_.size(); ++i)
        if (poseOf_[i] != SIZE_MAX) {
            items_[i].joints = poses_[poseOf_[i]].data();
            items_[i].jointCount = HumanoidRig::kJoints;
        }
}

void GlRenderer::DrawCameras(Engine& engine) {
    // Cameras draw in the order they were made.
    std::vector<Camera*> cameras;
    for (Camera* c : engine.FindComponents<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);

    const RenderSettings* settings = nullptr;
    if (auto* rs = engine.GetSystem<RenderSystem>()) settings = &rs->sceneSettings();
    const GlColor sky = settings ? ToGl(settings->skyColor) : GlColor{0.45f, 0.62f, 0.85f, 1.0f};
    const Material* skybox = settings && settings->skybox ? settings->skybox.get() : nullptr;

    for (Camera* cam : cameras) {
        const Rect px = cam->pixelRect();
        GlCameraView view;
        view.x = static_cast<int>(std::lround(px.x));
        view.y = static_cast<int>(std::lround(px.y));
        view.width = static_cast<int>(std::lround(px.width));
        view.height = static_cast<int>(std::lround(px.height));
        if (view.width <= 0 || view.height <= 0) continue;
        const Object* o = cam->object();
        view.position = o->position();
        view.view = GlMatrix::View(view.position, o->rotation());
        view.projection = GlMatrix::Perspective(cam->fieldOfView, cam->aspect(), cam->nearClipPlane,
                                                cam->farClipPlane);
        // Every camera paints the sky into its own viewport (split screens, insets).
        view.clear = true;
        view.clearColour = sky;
        if (skybox) {
            glViewport(view.x, view.y, view.width, view.height);
            glEnable(GL_SCISSOR_TEST);
            glScissor(view.x, view.y, view.width, view.height);
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            const GlColor zenith = ToGl(skybox->color);
            const GlColor horizon =
                environment_.fog ? environment_.fogColour : Mix(zenith, {1, 1, 1, 1}, 0.45f);
            skyPass_.Draw(view.view, view.projection, zenith, horizon);
            view.clear = false;
        }
        meshPass_.Draw(view, environment_, items_);
        stats_.meshes += static_cast<int>(items_.size());
        stats_.drawCalls += meshPass_.drawCalls();
        ++stats_.cameras;
    }
}

void GlRenderer::DrawImage(const Image& image, Object* o) {
    const auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 c[4];
    Corners(canvasToScreen_, o, *rt, c);
    const GlColor colour = ToGl(image.DisplayColor());
    if (colour.a <= 0.0f) return;
    const GlTexture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (image.sprite && image.sprite->texture()) {
        const auto& t = image.sprite->texture();
        texture = TextureFor(t);
        const Rect& r = image.sprite->rect();
        u0 = r.xMin() / static_cast<float>(t->width());
        u1 = r.xMax() / static_cast<float>(t->width());
        v0 = r.yMin() / static_cast<float>(t->height());
        v1 = r.yMax() / static_cast<float>(t->height());
    }
    auto uvAt = [&](float u, float v) { return Vector2{u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; };
    const float fill = image.type == ImageType::Filled ? Mathf::Clamp01(image.fillAmount()) : 1.0f;
    if (fill <= 0.0f) return;
    if (image.type != ImageType::Filled || fill >= 1.0f ||
        image.fillMethod != FillMethod::Radial360) {
        float fu = 1.0f, fv = 1.0f;
        if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Horizontal)
            fu = fill;
        if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Vertical) fv = fill;
        const Vector2 corners[4] = {c[0], At(c, fu, 0), At(c, fu, fv), At(c, 0, fv)};
        const Vector2 uvs[4] = {uvAt(0, 0), uvAt(fu, 0), uvAt(fu, fv), uvAt(0, fv)};
        uiBatch_.Quad(texture, corners, uvs, colour);
        ++stats_.widgets;
        return;
    }
    // Radial: clockwise from the top, as a fan of slices cut at the rectangle's edges.
    auto edgePoint = [](float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        const float dx = std::sin(a), dy = std::cos(a);
        const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{0.5f + dx * k, 0.5f + dy * k};
    };
    const float end = fill * 360.0f;
    float from = 0.0f;
    while (from < end) {
        // Slices stop at every corner (45, 135, ...), so each stays inside the rectangle.
        const float to = std::min(end, std::floor((from + 45.0f) / 90.0f) * 90.0f + 45.0f);
        const Vector2 a = edgePoint(from), b = edgePoint(to);
        const Vector2 corners[4] = {At(c, 0.5f, 0.5f), At(c, a.x, a.y), At(c, b.x, b.y),
                                    At(c, b.x, b.y)};
        const Vector2 uvs[4] = {uvAt(0.5f, 0.5f), uvAt(a.x, a.y), uvAt(b.x, b.y), uvAt(b.x, b.y)};
        uiBatch_.Quad(texture, corners, uvs, colour);
        from = to;
    }
    ++stats_.widgets;
}

void GlRenderer::DrawText(const Text& text, Object* o) {
    if (!fontLoaded_ || text.text.empty()) return;
    const auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return;
    const GlColor colour = ToGl(text.DisplayColor());
    if (colour.a <= 0.0f) return;
    // Glyphs are rasterised at the size they cover on the screen: laid out in the widget's own
    // space scaled to pixels, then carried to the screen by the widget's transform.
    const Vector3 origin = canvasToScreen_.TransformPoint(o->TransformPoint({0.0f, 0.0f, 0.0f}));
    const Vector3 up = canvasToScreen_.TransformPoint(o->TransformPoint({0.0f, 1.0f, 0.0f}));
    const float s = std::max((up - origin).magnitude(), 1e-6f);  // pixels per widget unit
    const float pixelSize = static_cast<float>(text.fontSize) * s;
    if (pixelSize < 1.0f) return;
    const Rect r = rt->rect();
    GlFont::Layout layout;
    layout.x0 = r.xMin() * s;
    layout.y0 = r.yMin() * s;
    layout.x1 = r.xMax() * s;
    layout.y1 = r.yMax() * s;
    Align(text.alignment, layout.alignX, layout.alignY);
    const GlMatrix toScreen =
        canvasToScreen_ * WorldMatrix(o) * GlMatrix::Scaling({1.0f / s, 1.0f / s, 1.0f});
    font_.Draw(uiBatch_, text.text, pixelSize, layout, colour, toScreen);
    ++stats_.widgets;
}

void GlRenderer::DrawTree(Object* o) {
    if (!o->activeSelf()) return;
    // Content of a scroll view shows only inside its viewport.
    const bool clips = std::find(clipObjects_.begin(), clipObjects_.end(), o) != clipObjects_.end();
    if (clips) {
        Clip c{0, 0, screenWidth_, screenHeight_};
        if (const auto* rt = o->GetComponent<RectTransform>()) {
            Vector2 corners[4];
            Corners(canvasToScreen_, o, *rt, corners);
            float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
            for (const Vector2& p : corners) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            c = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                 static_cast<int>(std::ceil(x1) - std::floor(x0)),
                 static_cast<int>(std::ceil(y1) - std::floor(y0))};
        }
        if (!clips_.empty()) {  // inside another viewport: the overlap
            const Clip& p = clips_.back();
            const int x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
            const int x1 = std::min(c.x + c.w, p.x + p.w), y1 = std::min(c.y + c.h, p.y + p.h);
            c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        clips_.push_back(c);
        uiBatch_.SetClip(c.x, c.y, c.w, c.h);
    }
    for (const auto& comp : o->components()) {
        if (!comp->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(comp.get()))
            DrawImage(*image, o);
        else if (const auto* text = dynamic_cast<const Text*>(comp.get()))
            DrawText(*text, o);
    }
    for (Object* child : o->children()) DrawTree(child);
    if (clips) {
        clips_.pop_back();
        if (clips_.empty())
            uiBatch_.SetClip(0, 0, -1, -1);
        else
            uiBatch_.SetClip(clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h);
    }
}

void GlRenderer::DrawWidgets(Engine& engine) {
    auto* ui = engine.GetSystem<UISystem>();
    if (!ui) return;
    clipObjects_.clear();
    for (ScrollView* sv : engine.FindComponents<ScrollView>())
        if (sv->isActiveAndEnabled())
            clipObjects_.push_back(sv->viewport ? sv->viewport->object() : sv->object());
    std::vector<Canvas*> canvases = ui->RootCanvasesTopFirst();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->isActiveAndEnabled()) continue;
        canvasToScreen_ = GlMatrix::Identity();
        if (canvas->renderMode == RenderMode::WorldSpace) {
            // Drawn over the view of its camera, its corners carried to the screen by that view.
            const Camera* cam = canvas->worldCamera.get();
            if (!cam || !cam->isActiveAndEnabled()) continue;
            const Object* co = cam->object();
            if (cam->WorldToScreenPoint(canvas->object()->position()).z <= cam->nearClipPlane)
                continue;
            canvasToScreen_ = ViewportMatrix(cam->pixelRect()) *
                              GlMatrix::Perspective(cam->fieldOfView, cam->aspect(),
                                                    cam->nearClipPlane, cam->farClipPlane) *
                              GlMatrix::View(co->position(), co->rotation());
        }
        glViewport(0, 0, screenWidth_, screenHeight_);
        uiBatch_.Begin(screenWidth_, screenHeight_);
        clips_.clear();
        DrawTree(canvas->object());
        uiBatch_.End();
    }
}

void GlRenderer::DrawOpenDropdown(Engine& engine) {
    auto* events = engine.GetSystem<EventSystem>();
    const Dropdown* dropdown = events ? events->openDropdown() : nullptr;
    if (!dropdown || !dropdown->isActiveAndEnabled() || !dropdown->expanded()) return;
    glViewport(0, 0, screenWidth_, screenHeight_);
    uiBatch_.Begin(screenWidth_, screenHeight_);
    const int count = static_cast<int>(dropdown->options().size());
    for (int i = 0; i < count; ++i) {
        Rect r;
        if (!dropdown->ItemScreenRect(i, r)) continue;
        const bool lit = i == dropdown->highlightedOption();
        const GlColor row = lit ? GlColor{0.78f, 0.86f, 1.0f, 1.0f} : GlColor{0.96f, 0.96f, 0.96f, 1.0f};
        uiBatch_.Rect(nullptr, r.xMin(), r.yMin(), r.xMax(), r.yMax(), 0, 0, 1, 1, row);
        if (!fontLoaded_) continue;
        GlFont::Layout layout{r.xMin() + r.height * 0.25f, r.yMin(), r.xMax(), r.yMax()};
        layout.alignY = 0.5f;
        layout.wrap = false;
        font_.Draw(uiBatch_, dropdown->options()[static_cast<size_t>(i)].text, r.height * 0.55f,
                   layout, GlColor{0.1f, 0.1f, 0.12f, 1.0f});
        ++stats_.widgets;
    }
    uiBatch_.End();
}

void GlRenderer::DrawOnScreenControls(Engine& engine) {
    const auto* input = engine.GetSystem<InputSystem>();
    if (!input || !input->onScreenControls().enabled()) return;
    const OnScreenControls& controls = input->onScreenControls();
    glViewport(0, 0, screenWidth_, screenHeight_);
    uiBatch_.Begin(screenWidth_, screenHeight_);
    auto disc = [&](Vector2 centre, float radius, GlColor colour) {
        uiBatch_.Rect(&disc_, centre.x - radius, centre.y - radius, centre.x + radius,
                      centre.y + radius, 0, 0, 1, 1, colour);
    };
    for (const auto& c : controls.controls()) {
        if (c.isStick) {
            disc(c.centre, c.radius, {1, 1, 1, 0.18f});
            const Vector2 knob = c.centre + controls.device().GetStick(c.stick) * c.radius;
            disc(knob, c.radius * 0.45f, {1, 1, 1, c.currentTouch ? 0.55f : 0.35f});
        } else {
            disc(c.centre, c.radius,
                 {1, 1, 1, controls.device().IsPressed(c.control) ? 0.55f : 0.25f});
        }
    }
    uiBatch_.End();
}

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

bool GlRenderer::WriteCapture(const std::string& path, std::string& error) const {
    if (capture_.empty()) {
        error = "no frame was captured";
        return false;
    }
    return PngWriter::Write(path, captureWidth_, captureHeight_, capture_, error);
}

void GlRenderer::RenderFrame(Engine& engine) {
    if (!window_ || !window_->isOpen()) return;
    stats_ = {};
    uiBatch_.ResetCounters();
    screenWidth_ = std::max(1, window_->width());
    screenHeight_ = std::max(1, window_->height());

    glViewport(0, 0, screenWidth_, screenHeight_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Gather(engine);
    DrawCameras(engine);
    DrawWidgets(engine);
    DrawOpenDropdown(engine);  // over every canvas, as the open list takes the next press
    DrawOnScreenControls(engine);
    stats_.drawCalls += uiBatch_.drawCalls();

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
