/*
 * Derives a rectangle from its parent's rectangle and keeps the object's local position and the
 * anchored position in agreement. Sizes are computed afresh on each query, up through the parents.
 * Sync compares the local position and the anchor reference with the values it last recorded to
 * decide which of them changed. Calls that need current positions settle the parents first. A root
 * canvas is the exception: its size and placement come from the canvas.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace kestrune::plat {

namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

RectTransform* RectTransform::Of(Object* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    auto* rt = object->AddComponent<RectTransform>();
    // Sync uses this to tell an untouched new rectangle, which goes onto its anchors, from one
    // positioned after it was added.
    rt->baseline_ = {object->localPosition.x, object->localPosition.y};
    return rt;
}

Canvas* RectTransform::OwnCanvas() const {
    const Object* o = object();
    // The cached pointer, null included, is reused until the object's set of components changes.
    if (canvasVersion_ != o->componentsVersion()) {
        canvas_ = o->GetComponent<Canvas>();
        canvasVersion_ = o->componentsVersion();
    }
    return canvas_;
}

Rect RectTransform::ParentRect() const {
    const Object* p = object()->parent();
    if (!p) return {};
    const auto* prt = p->GetComponent<RectTransform>();
    return prt ? prt->rect() : Rect{};
}

Vector2 RectTransform::size() const { return SizeWithin(ParentRect()); }

Vector2 RectTransform::SizeWithin(const Rect& pr) const {
    if (const Canvas* c = OwnCanvas(); c && c->isRootCanvas()) return c->size();
    // In a parent 200 wide, anchors 0.25 to 0.75 and a delta of 10 give 200 * 0.5 + 10 = 110.
    // Equal anchors leave just the delta.
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vector2 s) {
    const Rect pr = ParentRect();
    sizeDelta = {s.x - pr.width * (anchorMax.x - anchorMin.x),
                 s.y - pr.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const { return RectWithin(ParentRect()); }

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 s = SizeWithin(parentRect);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceWithin(ParentRect()); }

Vector2 RectTransform::AnchorReferenceWithin(const Rect& pr) const {
    // The reference lies between the anchors at the pivot's fraction: anchors 0 and 1 with pivot
    // 0.25, in a parent running from -100 to 100, give -50.
    const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() { SyncWithin(ParentRect()); }

void RectTransform::SyncWithin(const Rect& parentRect) {
    Object* o = object();
    if (Canvas* own = OwnCanvas(); own && own->isRootCanvas()) {
        own->Place();  // a root canvas is placed by its canvas, from the screen
        return;
    }
    const Vector2 ref = AnchorReferenceWithin(parentRect);
    const Vector2 local{o->localPosition.x, o->localPosition.y};
    if (!synced_ && Same(local, baseline_)) {
        // Never placed: sit on the anchors.
        SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    // Tested before the reference, so when both have changed the written position wins and the
    // offset is measured again.
    if (!synced_ || !Same(local, written_)) {
        // The local position was written directly: it is the truth.
        anchored_ = local - ref;
        written_ = local;
        lastRef_ = ref;
        synced_ = true;
        return;
    }
    if (!Same(ref, lastRef_)) {
        // Only the reference moved, so the offset is kept: a reference going from 10 to 25 with
        // offset 20 puts the object at 45.
        const Vector2 moved = ref + anchored_;
        o->localPosition.x = moved.x;
        o->localPosition.y = moved.y;
        written_ = moved;
        lastRef_ = ref;
    }
}

void RectTransform::SyncChain() {
    if (Object* p = object()->parent())
        if (auto* prt = p->GetComponent<RectTransform>()) prt->SyncChain();
    Sync();
}

Vector2 RectTransform::anchoredPosition() {
    SyncChain();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Only the parents are synced. Sync calls this method for a rectangle that was never placed,
    // so syncing this one here would recurse without end.
    if (Object* p = object()->parent())
        if (auto* prt = p->GetComponent<RectTransform>()) prt->SyncChain();
    const Vector2 ref = AnchorReference();
    anchored_ = position;
    const Vector2 local = ref + position;
    object()->localPosition.x = local.x;
    object()->localPosition.y = local.y;
    written_ = local;
    lastRef_ = ref;
    synced_ = true;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) {
    SyncChain();
    const Rect r = rect();
    const Object* o = object();
    out[0] = o->TransformPoint({r.xMin(), r.yMin(), 0.0f});
    out[1] = o->TransformPoint({r.xMin(), r.yMax(), 0.0f});
    out[2] = o->TransformPoint({r.xMax(), r.yMax(), 0.0f});
    out[3] = o->TransformPoint({r.xMax(), r.yMin(), 0.0f});
}

Vector3 RectTransform::WorldCenter() {
    SyncChain();
    const Vector2 c = rect().center();
    return object()->TransformPoint({c.x, c.y, 0.0f});
}

}  // namespace kestrune::plat
