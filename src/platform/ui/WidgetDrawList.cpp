/*
 * Turns the widget tree into a flat list of draw entries in screen pixels, appended in
 * back-to-front order. A Builder lives for one call: it collects the scroll viewports, walks the
 * canvases from bottom to top, then adds the open dropdown and the touch controls. While a canvas
 * is walked, toScreen_ carries world points to pixels and clips_ holds the nested viewports around
 * the current object. The list's screenWidth and screenHeight must be set beforehand, as a
 * viewport without a rectangle clips to them. Text entries point at strings owned by the widgets,
 * so the list must be used before those change or go away.
 */
#include "platform/ui/WidgetDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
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

// Clip space of a camera's viewport to screen pixels.
Matrix4x4 ViewportMatrix(const Rect& px) {
    // Scaling applies first, then the shift. For an 800 by 600 viewport at the origin, clip point
    // (-1, -1) lands on (0, 0), (0, 0) on (400, 300) and (1, 1) on (800, 600).
    return Matrix4x4::Translation({px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f}) *
           Matrix4x4::Scaling({px.width * 0.5f, px.height * 0.5f, 1.0f});
}

Vector2 Lerp2(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// A point of the quad `c` (lower left, lower right, upper right, upper left) at (u, v) in 0..1.
Vector2 At(const std::array<Vector2, 4>& c, float u, float v) {
    // Blends along the lower and upper edges by u, then between those two points by v, so it also
    // holds for rotated or skewed quads.
    return Lerp2(Lerp2(c[0], c[1], u), Lerp2(c[3], c[2], u), v);
}

void Align(TextAnchor a, float& x, float& y) {
    // Relies on the enum listing three anchors per row, top row first. Value 5 gives x = 2 * 0.5 =
    // 1 and y = 1 - 1 * 0.5 = 0.5: the right edge, halfway up.
    const int i = static_cast<int>(a);
    x = (i % 3) * 0.5f;
    y = 1.0f - (i / 3) * 0.5f;
}

struct Clip {
    int x, y, w, h;
};

DrawWidget Make(DrawWidget::Kind kind) {
    DrawWidget d;
    d.kind = kind;
    return d;
}

// Holds the state of one pass. clipObjects_ is filled once before any canvas is drawn, while
// toScreen_ and clips_ start afresh for each canvas.
class Builder {
public:
    Builder(Engine& e, DrawList& out) : engine_(e), out_(out) {}

    void Run() {
        auto* ui = engine_.GetSystem<UISystem>();
        if (ui) {
            // A list asked for while frames go undrawn reads rectangles laid out now.
            if (!ui->layoutEveryFrame) ui->Layout();
            Canvases(*ui);
        }
        OpenDropdown();
        OnScreenControls();
    }

private:
    // The four corners of a widget's rectangle on the screen, lower left first,
    // counter-clockwise. Reads the rectangle as laid out; changes nothing.
    void Corners(const Object* o, const RectTransform& rt, std::array<Vector2, 4>& out) const {
        const Rect r = rt.rect();
        const Vector3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                                  {r.xMax(), r.yMin(), 0.0f},
                                  {r.xMax(), r.yMax(), 0.0f},
                                  {r.xMin(), r.yMax(), 0.0f}};
        // Each corner goes from the widget's space to the world and then through toScreen_, which
        // is the identity except for world-space canvases; for the others, world units already
        // serve as pixels.
        for (int i = 0; i < 4; ++i) {
            const Vector3 p = toScreen_.TransformPoint(o->TransformPoint(local[i]));
            out[static_cast<size_t>(i)] = {p.x, p.y};
        }
    }

    void Begin() { out_.widgets.push_back(Make(DrawWidget::Kind::Begin)); }

    // Sizes from real viewports are never negative, which leaves -1 by -1 free to mean that
    // clipping ends.
    void SetClip(int x, int y, int w, int h) {
        DrawWidget d = Make(DrawWidget::Kind::Clip);
        d.clip[0] = x;
        d.clip[1] = y;
        d.clip[2] = w;
        d.clip[3] = h;
        out_.widgets.push_back(d);
    }

    void Quad(const std::shared_ptr<Texture2D>& texture, const std::array<Vector2, 4>& corners,
              const std::array<Vector2, 4>& uvs, Color colour, const Object* o,
              DrawWidget::Kind kind = DrawWidget::Kind::Quad) {
        DrawWidget d = Make(kind);
        d.texture = texture;
        d.corners = corners;
        d.uvs = uvs;
        d.colour = colour;
        d.object = o;
        out_.widgets.push_back(std::move(d));
    }

    void Rectangle(float x0, float y0, float x1, float y1, Color colour,
                   DrawWidget::Kind kind = DrawWidget::Kind::Quad) {
        Quad(nullptr, {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}},
             {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}, colour, nullptr, kind);
    }

    void DrawImage(const Image& image, Object* o) {
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt) return;
        std::array<Vector2, 4> c;
        Corners(o, *rt, c);
        const Color colour = image.DisplayColor();
        // Fully transparent images add no entry at all.
        if (colour.a <= 0.0f) return;
        std::shared_ptr<Texture2D> texture;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (image.sprite && image.sprite->texture()) {
            const auto& t = image.sprite->texture();
            texture = t;
            // The sprite's rectangle is in texture pixels and becomes a 0..1 range: x from 64 to
            // 128 in a texture 256 wide gives u from 0.25 to 0.5.
            const Rect& r = image.sprite->rect();
            u0 = r.xMin() / static_cast<float>(t->width());
            u1 = r.xMax() / static_cast<float>(t->width());
            v0 = r.yMin() / static_cast<float>(t->height());
            v1 = r.yMax() / static_cast<float>(t->height());
        }
        auto uvAt = [&](float u, float v) {
            return Vector2{u0 + (u1 - u0) * u, v0 + (v1 - v0) * v};
        };
        const float fill =
            image.type == ImageType::Filled ? Mathf::Clamp01(image.fillAmount()) : 1.0f;
        if (fill <= 0.0f) return;
        if (image.type != ImageType::Filled || fill >= 1.0f ||
            image.fillMethod != FillMethod::Radial360) {
            // Corners and texture coordinates are cut by the same fraction, so the picture is
            // cropped rather than squeezed. A horizontal fill of 0.25 keeps the left quarter of
            // both.
            float fu = 1.0f, fv = 1.0f;
            if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Horizontal)
                fu = fill;
            if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Vertical)
                fv = fill;
            Quad(texture, {c[0], At(c, fu, 0), At(c, fu, fv), At(c, 0, fv)},
                 {uvAt(0, 0), uvAt(fu, 0), uvAt(fu, fv), uvAt(0, fv)}, colour, o);
            return;
        }
        // Radial: clockwise from the top, as a fan of slices cut at the rectangle's edges.
        auto edgePoint = [](float degrees) {
            // Angles run clockwise from straight up, and k stretches the direction until its
            // larger part reaches 0.5, the edge of the unit square. 0 degrees gives (0.5, 1), 45
            // gives (1, 1) and 90 gives (1, 0.5). The larger part is at least about 0.7, so the
            // division can't hit zero.
            const float a = degrees * Mathf::Deg2Rad;
            const float dx = std::sin(a), dy = std::cos(a);
            const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return Vector2{0.5f + dx * k, 0.5f + dy * k};
        };
        // A fill of 0.5 ends at 180 degrees and yields the slices 0 to 45, 45 to 135 and 135 to
        // 180.
        const float end = fill * 360.0f;
        float from = 0.0f;
        while (from < end) {
            // Slices stop at every corner (45, 135, ...), so each stays inside the rectangle.
            const float to = std::min(end, std::floor((from + 45.0f) / 90.0f) * 90.0f + 45.0f);
            const Vector2 a = edgePoint(from), b = edgePoint(to);
            // Each slice is a triangle sent as a quad: the centre, two edge points, and the last
            // point repeated to fill the fourth corner.
            Quad(texture, {At(c, 0.5f, 0.5f), At(c, a.x, a.y), At(c, b.x, b.y), At(c, b.x, b.y)},
                 {uvAt(0.5f, 0.5f), uvAt(a.x, a.y), uvAt(b.x, b.y), uvAt(b.x, b.y)}, colour, o);
            from = to;
        }
    }

    void DrawText(const Text& text, Object* o) {
        if (text.text.empty()) return;
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt) return;
        const Color colour = text.DisplayColor();
        if (colour.a <= 0.0f) return;
        // Glyphs are rasterised at the size they cover on the screen: laid out in the widget's
        // own space scaled to pixels, then carried to the screen by the widget's transform.
        const Vector3 origin = toScreen_.TransformPoint(o->TransformPoint({0.0f, 0.0f, 0.0f}));
        // The screen length of one widget unit upwards gives the scale, so canvas scaling and
        // camera distance both count. A font size of 20 at s = 2 is rasterised at 40 pixels. The
        // lower bound keeps 1 / s finite below.
        const Vector3 up = toScreen_.TransformPoint(o->TransformPoint({0.0f, 1.0f, 0.0f}));
        const float s = std::max((up - origin).magnitude(), 1e-6f);  // pixels per widget unit
        const float pixelSize = static_cast<float>(text.fontSize) * s;
        if (pixelSize < 1.0f) return;
        const Rect r = rt->rect();
        DrawWidget d = Make(DrawWidget::Kind::Text);
        d.layout.x0 = r.xMin() * s;
        d.layout.y0 = r.yMin() * s;
        d.layout.x1 = r.xMax() * s;
        d.layout.y1 = r.yMax() * s;
        Align(text.alignment, d.layout.alignX, d.layout.alignY);
        // Read from right to left: the layout is shrunk by 1 / s back to widget units, then placed
        // by the object's transform, then carried to the screen. A box 100 units wide at s = 2 is
        // laid out 200 pixels wide and halved again here, so the scale isn't applied twice.
        d.toScreen = toScreen_ *
                     Matrix4x4::TRS(o->position(), o->rotation(), o->lossyScale()) *
                     Matrix4x4::Scaling({1.0f / s, 1.0f / s, 1.0f});
        // Only the address is kept, so the Text must outlive the list and its string must stay put
        // until it is drawn.
        d.text = &text.text;
        d.pixelSize = pixelSize;
        d.colour = colour;
        d.object = o;
        out_.widgets.push_back(std::move(d));
    }

    void DrawTree(Object* o) {
        // Leaving before any clip is pushed keeps pushes and pops in step.
        if (!o->activeSelf()) return;
        // Content of a scroll view shows only inside its viewport.
        const bool clips =
            std::find(clipObjects_.begin(), clipObjects_.end(), o) != clipObjects_.end();
        if (clips) {
            Clip c{0, 0, out_.screenWidth, out_.screenHeight};
            if (const auto* rt = o->GetComponent<RectTransform>()) {
                std::array<Vector2, 4> corners;
                Corners(o, *rt, corners);
                // Takes the upright box around all four corners, so a rotated viewport clips to a
                // box larger than itself.
                float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
                for (const Vector2& p : corners) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                // Rounds outwards so that partly covered pixels stay visible: 10.3 to 20.2 becomes
                // x = 10 with a width of 21 - 10 = 11.
                c = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                     static_cast<int>(std::ceil(x1) - std::floor(x0)),
                     static_cast<int>(std::ceil(y1) - std::floor(y0))};
            }
            if (!clips_.empty()) {  // inside another viewport: the overlap
                const Clip& p = clips_.back();
                // A viewport {50, 0, 100, 100} inside {0, 0, 80, 60} leaves {50, 0, 30, 60}. Where
                // the two don't meet, the size is held at 0, which hides the content and can't be
                // mistaken for the negative size that ends clipping.
                const int x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
                const int x1 = std::min(c.x + c.w, p.x + p.w), y1 = std::min(c.y + c.h, p.y + p.h);
                c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            }
            clips_.push_back(c);
            SetClip(c.x, c.y, c.w, c.h);
        }
        // The object's own images and texts go out before its children's, so children appear on
        // top.
        for (const auto& comp : o->components()) {
            if (!comp->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(comp.get()))
                DrawImage(*image, o);
            else if (const auto* text = dynamic_cast<const Text*>(comp.get()))
                DrawText(*text, o);
        }
        for (Object* child : o->children()) DrawTree(child);
        // Restores the clip that held before this object, so siblings drawn next aren't cut by its
        // viewport.
        if (clips) {
            clips_.pop_back();
            if (clips_.empty())
                SetClip(0, 0, -1, -1);
            else
                SetClip(clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h);
        }
    }

    void Canvases(UISystem& ui) {
        // Gathered before any drawing, because DrawTree checks each object against this list. A
        // scroll view without a viewport clips to its own object.
        for (ScrollView* sv : engine_.FindComponents<ScrollView>())
            if (sv->isActiveAndEnabled())
                clipObjects_.push_back(sv->viewport ? sv->viewport->object() : sv->object());
        std::vector<Canvas*> canvases = ui.RootCanvasesTopFirst();
        // The canvases come top first; walking them backwards draws the top one last, over the
        // others.
        for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
            Canvas* canvas = *it;
            if (!canvas->isActiveAndEnabled()) continue;
            toScreen_ = Matrix4x4::Identity();
            if (canvas->renderMode == RenderMode::WorldSpace) {
                // Drawn over the view of its camera, its corners carried to the screen by it.
                const Camera* cam = canvas->worldCamera.get();
                if (!cam || !cam->isActiveAndEnabled()) continue;
                const Object* co = cam->object();
                // Depth is judged at the canvas's own position alone: once that is at or behind
                // the near plane, the whole canvas is left out.
                if (cam->WorldToScreenPoint(canvas->object()->position()).z <= cam->nearClipPlane)
                    continue;
                // Applied from right to left: world to camera, camera to clip space, clip space to
                // pixels.
                toScreen_ = ViewportMatrix(cam->pixelRect()) *
                            Matrix4x4::Perspective(cam->fieldOfView, cam->aspect(),
                                                   cam->nearClipPlane, cam->farClipPlane) *
                            Matrix4x4::View(co->position(), co->rotation());
            }
            Begin();
            clips_.clear();
            DrawTree(canvas->object());
        }
    }

    // Over every canvas, as the open list takes the next press.
    void OpenDropdown() {
        auto* events = engine_.GetSystem<EventSystem>();
        const Dropdown* dropdown = events ? events->openDropdown() : nullptr;
        if (!dropdown || !dropdown->isActiveAndEnabled() || !dropdown->expanded()) return;
        Begin();
        const int count = static_cast<int>(dropdown->options().size());
        for (int i = 0; i < count; ++i) {
            Rect r;
            // A row for which no screen rectangle is given is skipped, and later rows are still
            // tried.
            if (!dropdown->ItemScreenRect(i, r)) continue;
            const bool lit = i == dropdown->highlightedOption();
            const Color row = lit ? Color{0.78f, 0.86f, 1.0f, 1.0f} : Color{0.96f, 0.96f, 0.96f, 1.0f};
            Rectangle(r.xMin(), r.yMin(), r.xMax(), r.yMax(), row);
            DrawWidget d = Make(DrawWidget::Kind::Text);
            // Sizes follow the row: one 40 pixels high gets its text 10 pixels in from the left,
            // at 22 pixels, centred vertically.
            d.layout = {r.xMin() + r.height * 0.25f, r.yMin(), r.xMax(), r.yMax()};
            d.layout.alignY = 0.5f;
            d.layout.wrap = false;
            // Points into the dropdown's own options, so these must not change before the list is
            // drawn.
            d.text = &dropdown->options()[static_cast<size_t>(i)].text;
            d.pixelSize = r.height * 0.55f;
            d.colour = {0.1f, 0.1f, 0.12f, 1.0f};
            d.object = dropdown->object();
            out_.widgets.push_back(std::move(d));
        }
    }

    void OnScreenControls() {
        const auto* input = engine_.GetSystem<InputSystem>();
        if (!input || !input->onScreenControls().enabled()) return;
        const auto& controls = input->onScreenControls();
        Begin();
        auto disc = [&](Vector2 centre, float radius, Color colour) {
            Rectangle(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
                      colour, DrawWidget::Kind::Disc);
        };
        for (const auto& c : controls.controls()) {
            if (c.isStick) {
                disc(c.centre, c.radius, {1, 1, 1, 0.18f});
                // The stick's value is scaled by the base radius, so (1, 0) puts the knob's centre
                // on the right rim.
                const Vector2 knob = c.centre + controls.device().GetStick(c.stick) * c.radius;
                disc(knob, c.radius * 0.45f, {1, 1, 1, c.currentTouch ? 0.55f : 0.35f});
            } else {
                disc(c.centre, c.radius,
                     {1, 1, 1, controls.device().IsPressed(c.control) ? 0.55f : 0.25f});
            }
        }
    }

    Engine& engine_;
    DrawList& out_;
    Matrix4x4 toScreen_;
    std::vector<Object*> clipObjects_;
    std::vector<Clip> clips_;
};

}  // namespace

// Appends only: entries already in the list stay in front of these and nothing is cleared.
void AppendWidgetDrawList(Engine& engine, DrawList& out) { Builder(engine, out).Run(); }

}  // namespace kestrune::plat
