#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace kestrune::plat {

namespace {

template <class T>
void Remove(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Parents first, each child placed in the rectangle its parent has just been given, so no
// rectangle is worked out twice.
void SyncTree(Object* o, const Rect& parentRect) {
    if (!o->activeSelf()) return;
    Rect mine{};  // children of an object without a rectangle sit in an empty one
    if (auto* rt = o->GetComponent<RectTransform>()) {
        rt->SyncWithin(parentRect);
        mine = rt->RectWithin(parentRect);
    }
    for (size_t i = 0; i < o->children().size(); ++i) SyncTree(o->children()[i], mine);
}

bool IsRaycastTarget(const Object* o) {
    for (const auto& c : o->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

bool GroupsBlock(const Object* o, bool inherited) {
    bool blocks = inherited;
    for (const auto& c : o->components())
        if (const auto* g = dynamic_cast<const FadeGroup*>(c.get()); g && g->isActiveAndEnabled())
            blocks = blocks && g->blocksRaycasts;
    return blocks;
}

// Where the ray meets the widget's plane, if inside its rectangle. Overlay rays (`anyDistance`)
// count from either side.
bool HitsRect(Object* o, const Ray& ray, bool anyDistance, Vector3& point) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return false;
    const Vector3 scale = o->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;  // collapsed: nothing to hit
    const Vector3 normal = o->forward();
    const float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    const float t = Vector3::Dot(o->position() - ray.origin, normal) / denom;
    if (!anyDistance && t < 0.0f) return false;
    point = ray.GetPoint(t);
    const Vector3 local = o->InverseTransformPoint(point);
    return rt->rect().Contains({local.x, local.y});
}

void Walk(Object* o, const Ray& ray, bool anyDistance, bool blocks, UISystem::Hit& best) {
    if (!o->activeSelf()) return;
    blocks = GroupsBlock(o, blocks);
    Vector3 p;
    if (blocks && IsRaycastTarget(o) && HitsRect(o, ray, anyDistance, p)) best = {o, p};
    for (size_t i = 0; i < o->children().size(); ++i) Walk(o->children()[i], ray, anyDistance, blocks, best);
}

}  // namespace

void UISystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) { Remove(canvases_, canvas); }

void UISystem::Register(Selectable* s) {
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end())
        selectables_.push_back(s);
}

void UISystem::Unregister(Selectable* s) { Remove(selectables_, s); }

std::vector<Canvas*> UISystem::RootCanvasesTopFirst() const {
    std::vector<Canvas*> out;
    CollectRoots(out);
    return out;
}

void UISystem::CollectRoots(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // The creation sequence makes the order total, so an in-place sort (no buffer) is enough.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->renderMode == RenderMode::Overlay, bo = b->renderMode == RenderMode::Overlay;
        if (ao != bo) return ao;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->sequence() > b->sequence();
    });
}

void UISystem::Layout() {
    // Into a list kept between frames: the layout pass allocates nothing once it has grown.
    if (layingOut_) return;  // a widget's sync asked for layout: the pass under way covers it
    layingOut_ = true;
    CollectRoots(roots_);
    for (Canvas* c : roots_) {
        // A root canvas's own rectangle comes from the screen, not from its parent's; its
        // rectangle's sync places it.
        if (!c->object()->GetComponent<RectTransform>()) c->Place();
        SyncTree(c->object(), Rect{});
    }
    layingOut_ = false;
}

UISystem::Hit UISystem::Raycast(Vector2 screenPoint) {
    Layout();
    for (Canvas* c : RootCanvasesTopFirst()) {
        Ray ray;
        bool anyDistance = false;
        if (c->renderMode == RenderMode::Overlay) {
            ray = Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward());
            anyDistance = true;
        } else {
            const Camera* cam = c->worldCamera.get();
            if (!cam || !cam->isActiveAndEnabled()) continue;
            if (!cam->pixelRect().Contains(screenPoint)) continue;
            ray = cam->ScreenPointToRay(screenPoint);
        }
        Hit best;
        Walk(c->object(), ray, anyDistance, true, best);
        if (best) return best;
    }
    return {};
}

bool UISystem::WorldToScreen(const Canvas* canvas, Vector3 world, Vector2& out) {
    if (!canvas) return false;
    if (canvas->renderMode == RenderMode::Overlay) {
        out = {world.x, world.y};
        return true;
    }
    const Camera* cam = canvas->worldCamera.get();
    if (!cam) return false;
    const Vector3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0.0f) return false;
    out = {s.x, s.y};
    return true;
}

bool UISystem::ScreenBounds(RectTransform* rect, Rect& out) {
    if (!rect) return false;
    Canvas* canvas = nullptr;
    for (Object* o = rect->object(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) canvas = c;
    if (!canvas) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vector3& w : corners) {
        Vector2 s;
        if (!WorldToScreen(canvas, w, s)) return false;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace kestrune::plat
