/*
 * Scrolls a content rectangle behind a viewport by measuring both in the viewport's space.
 * GetBounds supplies the edges, Position and SetPosition convert between them and a normalised
 * value, and MoveContent turns a viewport offset into a new anchored position. Scrollbars are
 * reconciled in the late frame by comparing each bar's value with the one last seen, while the
 * wheel moves the content directly and the bars catch up afterwards.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace kestrune::plat {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

bool ScrollView::GetBounds(Bounds& b) {
    RectTransform* c = content.get();
    RectTransform* v = viewport ? viewport.get() : object()->GetComponent<RectTransform>();
    if (!c || !v) return false;
    v->SyncChain();
    c->SyncChain();
    const Rect vr = v->rect();
    b.viewMin = vr.min();
    b.viewMax = vr.max();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The content may be scaled or rotated against the viewport, so its bounds are the box around
    // all four transformed corners, grown from inverted infinities.
    b.contentMin = {INFINITY, INFINITY};
    b.contentMax = {-INFINITY, -INFINITY};
    for (const Vector3& w : corners) {
        const Vector3 l = v->object()->InverseTransformPoint(w);
        b.contentMin = {std::min(b.contentMin.x, l.x), std::min(b.contentMin.y, l.y)};
        b.contentMax = {std::max(b.contentMax.x, l.x), std::max(b.contentMax.y, l.y)};
    }
    return true;
}

void ScrollView::MoveContent(Vector2 d) {
    RectTransform* c = content.get();
    RectTransform* v = viewport ? viewport.get() : object()->GetComponent<RectTransform>();
    if (!c || !v || (d.x == 0.0f && d.y == 0.0f)) return;
    // The offset is measured in the viewport's space; the content moves in its parent's.
    const Object* vo = v->object();
    // Subtracting the transformed origin removes the viewport's translation and leaves just the
    // rotated and scaled offset.
    const Vector3 worldDelta = vo->TransformPoint({d.x, d.y, 0.0f}) - vo->TransformPoint({});
    const Object* parent = c->object()->parent();
    Vector3 localDelta = worldDelta;
    if (parent)
        localDelta = parent->InverseTransformPoint(c->object()->position() + worldDelta) -
                     parent->InverseTransformPoint(c->object()->position());
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{localDelta.x, localDelta.y});
}

float ScrollView::Position(int axis) {
    Bounds b;
    if (!GetBounds(b)) return 0.0f;
    const float contentLen = Axis(b.contentMax, axis) - Axis(b.contentMin, axis);
    const float viewLen = Axis(b.viewMax, axis) - Axis(b.viewMin, axis);
    const float spare = contentLen - viewLen;
    // Content that fits has no spare length to divide by, so the value for the left or top edge is
    // returned.
    if (spare <= 0.0f) return axis == 0 ? 0.0f : 1.0f;
    // Horizontal: left edges together is 0. Vertical: top edges together is 1.
    if (axis == 0) return Mathf::Clamp01((Axis(b.viewMin, 0) - Axis(b.contentMin, 0)) / spare);
    // Content 300 tall in a viewport of 100 has 200 to spare. With its top 50 above the viewport's
    // top, the position is 1 - 50 / 200 = 0.75.
    return Mathf::Clamp01(1.0f - (Axis(b.contentMax, 1) - Axis(b.viewMax, 1)) / spare);
}

void ScrollView::SetPosition(int axis, float p) {
    Bounds b;
    if (!GetBounds(b)) return;
    p = Mathf::Clamp01(p);
    const float contentLen = Axis(b.contentMax, axis) - Axis(b.contentMin, axis);
    const float viewLen = Axis(b.viewMax, axis) - Axis(b.viewMin, axis);
    // With the spare held at zero, content that fits is aligned to the left or top edge whatever p
    // is.
    const float spare = std::max(0.0f, contentLen - viewLen);
    float delta;
    if (axis == 0) {
        const float wantMin = Axis(b.viewMin, 0) - spare * p;
        delta = wantMin - Axis(b.contentMin, 0);
        MoveContent({delta, 0.0f});
    } else {
        // The inverse of Position: p 0.75 with 200 to spare puts the content's top 50 above the
        // viewport's top.
        const float wantMax = Axis(b.viewMax, 1) + spare * (1.0f - p);
        delta = wantMax - Axis(b.contentMax, 1);
        MoveContent({0.0f, delta});
    }
}

float ScrollView::horizontalNormalizedPosition() { return Position(0); }
float ScrollView::verticalNormalizedPosition() { return Position(1); }
void ScrollView::SetHorizontalNormalizedPosition(float p) { SetPosition(0, p); }
void ScrollView::SetVerticalNormalizedPosition(float p) { SetPosition(1, p); }

void ScrollView::SyncScrollbar(Scrollbar* bar, int axis, float& last) {
    if (!bar) return;
    // The stored value starts at -1, so the first pass takes the position from the content and not
    // from the bar. After that, a difference means that something other than this method changed
    // the bar.
    if (last >= 0.0f && bar->value() != last) {
        SetPosition(axis, bar->value());  // the scrollbar moved: the content follows
    } else {
        // Set without notifying, so listeners do not take the content's own movement for a change
        // made on the bar.
        bar->SetValueWithoutNotify(Position(axis));
    }
    Bounds b;
    if (GetBounds(b)) {
        const float contentLen = Axis(b.contentMax, axis) - Axis(b.contentMin, axis);
        const float viewLen = Axis(b.viewMax, axis) - Axis(b.viewMin, axis);
        // Content 400 long in a viewport of 100 gives a handle of 0.25. Ratios above 1 are clamped
        // by the bar.
        bar->SetSize(contentLen > 0.0f ? viewLen / contentLen : 1.0f);
    }
    // Read back from the bar because it may have snapped the position to one of its steps.
    // Remembering the unsnapped position would look like a bar movement on the next frame.
    last = bar->value();
}

void ScrollView::OnLateFrame() {
    if (horizontal) SyncScrollbar(horizontalScrollbar.get(), 0, lastHorizontal_);
    if (vertical) SyncScrollbar(verticalScrollbar.get(), 1, lastVertical_);
}

void ScrollView::OnScroll(const UiEventData& event) {
    Bounds b;
    if (!GetBounds(b)) return;
    // Wheel away from the user shows what lies above: the content moves down.
    Vector2 d{horizontal ? -event.delta.x * scrollSensitivity : 0.0f,
              vertical ? -event.delta.y * scrollSensitivity : 0.0f};
    // Keep the content covering the viewport.
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = std::max(0.0f, (Axis(b.contentMax, axis) - Axis(b.contentMin, axis)) -
                                               (Axis(b.viewMax, axis) - Axis(b.viewMin, axis)));
        float& da = axis == 0 ? d.x : d.y;
        if (axis == 0) {
            // The left edge may run from flush with the viewport to the whole spare length beyond
            // it. With the viewport's left at 0 and 200 to spare, moving by -20 from -190 stops at
            // -200.
            const float lo = Axis(b.viewMin, 0) - spare, hi = Axis(b.viewMin, 0);
            da = Mathf::Clamp(Axis(b.contentMin, 0) + da, lo, hi) - Axis(b.contentMin, 0);
        } else {
            // Vertically the top edge is the one limited, from flush to the spare length above the
            // viewport.
            const float lo = Axis(b.viewMax, 1), hi = Axis(b.viewMax, 1) + spare;
            da = Mathf::Clamp(Axis(b.contentMax, 1) + da, lo, hi) - Axis(b.contentMax, 1);
        }
    }
    MoveContent(d);
}

}  // namespace kestrune::plat
