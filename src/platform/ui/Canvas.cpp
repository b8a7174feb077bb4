/*
 * Ties a canvas to the screen and to the UI system. Enabling and disabling register and unregister
 * it there, while scale() feeds both size() and Place(). Those two must agree on the scale for an
 * overlay root to cover the screen exactly.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

// Taken once at creation, so disabling and enabling a canvas does not change its place among
// equals.
void Canvas::OnCreate() { sequence_ = engine().Use<UISystem>().NextCanvasSequence(); }

void Canvas::OnEnable() { engine().Use<UISystem>().Register(this); }

void Canvas::OnDisable() {
    // GetSystem may give null, in which case there is nothing to unregister from.
    if (auto* ui = engine().GetSystem<UISystem>()) ui->Unregister(this);
}

bool Canvas::isRootCanvas() const {
    for (const Object* p = object()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // The walk goes on to the top of the hierarchy, so the last canvas found is the outermost one.
    Canvas* root = this;
    for (Object* p = object()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scale() const {
    if (renderMode != RenderMode::Overlay) return 1.0f;
    const Screen& screen = engine().Use<Screen>();
    float s = scaleFactor;
    if (const auto* scaler = object()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->ScaleFor(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // The floor keeps the divisions in size() finite when a factor is zero or negative.
    return s > 1e-6f ? s : 1e-6f;
}

Vector2 Canvas::size() const {
    if (renderMode == RenderMode::Overlay && isRootCanvas()) {
        const Screen& screen = engine().Use<Screen>();
        const float s = scale();
        // A 1920 by 1080 screen at scale 2 gives a canvas of 960 by 540 units.
        return {static_cast<float>(screen.width()) / s, static_cast<float>(screen.height()) / s};
    }
    const auto* rt = object()->GetComponent<RectTransform>();
    if (!rt) return {};
    // A world-space root has no parent rectangle: its size is its size delta.
    return isRootCanvas() ? rt->sizeDelta : rt->size();
}

void Canvas::Place() {
    if (renderMode != RenderMode::Overlay || !isRootCanvas()) return;
    const Screen& screen = engine().Use<Screen>();
    const float s = scale();
    Object* o = object();
    // The position set below is that of the pivot, so it must be the middle for the rectangle to
    // spread evenly from the screen's centre.
    if (auto* rt = o->GetComponent<RectTransform>()) rt->pivot = {0.5f, 0.5f};
    const Vector3 centre{static_cast<float>(screen.width()) * 0.5f,
                         static_cast<float>(screen.height()) * 0.5f, 0.0f};
    if (o->parent()) {
        o->SetPosition(centre);
        o->SetRotation(Quaternion::identity());
    } else {
        o->localPosition = centre;
        o->localRotation = Quaternion::identity();
    }
    o->localScale = {s, s, s};
}

}  // namespace kestrune::plat
