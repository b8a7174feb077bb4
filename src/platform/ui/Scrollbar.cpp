/*
 * Holds a scroll value and a handle length, and lays the handle out by writing its anchors. Code,
 * move actions and pointer input all end in Set, which clamps and snaps the value, updates the
 * handle and notifies on a change if asked. The stored value ignores direction, which is applied
 * when the handle is placed and when input is read.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

bool Scrollbar::Horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Scrollbar::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Five stops lie 1 / 4 = 0.25 apart; a bar without stops moves by 0.1.
float Scrollbar::Step() const { return numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.1f; }

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // With five stops, 0.6 becomes round(2.4) / 4 = 0.5. The change test comes after snapping, so
    // dragging within one stop raises no event.
    if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    const bool changed = v != value_;
    value_ = v;
    UpdateHandle();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateHandle();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const float at = Reversed() ? 1.0f - value_ : value_;
    // The value travels over the track the handle leaves free: 0.5 with size 0.2 starts at 0.4 and
    // ends at 0.6.
    const float start = at * (1.0f - size_);
    Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    if (Horizontal()) {
        lo.x = start;
        hi.x = start + size_;
    } else {
        lo.y = start;
        hi.y = start + size_;
    }
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

void Scrollbar::OnMove(const UiEventData& event) {
    if (IsShown() && IsInteractable()) {
        // A step of 0 means a move across the bar or a neighbour that way, and the base class then
        // navigates.
        if (int step = AxisStep(event.moveDir, Horizontal(), Reversed())) {
            Set(value_ + static_cast<float>(step) * Step(), true);
            return;
        }
    }
    Selectable::OnMove(event);
}

void Scrollbar::SetFromPointer(Vector2 screen) {
    Rect box;
    auto* rt = object()->GetComponent<RectTransform>();
    if (!rt || !UISystem::ScreenBounds(rt, box)) return;
    // The handle's centre follows the pointer within the track left by the handle's length.
    const float length = Horizontal() ? box.width : box.height;
    const float along = Horizontal() ? screen.x - box.x : screen.y - box.y;
    const float travel = length * (1.0f - size_);
    // On a track 100 long with size 0.2, a pointer at 50 gives (50 - 10) / 80 = 0.5. A handle
    // filling the track has no travel, so the division is skipped.
    float n = travel > 0.0f ? (along - length * size_ * 0.5f) / travel : 0.0f;
    n = Mathf::Clamp01(n);
    Set(Reversed() ? 1.0f - n : n, true);
}

void Scrollbar::OnPointerDown(const UiEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Scrollbar::OnDrag(const UiEventData& event) {
    if (IsShown() && IsInteractable()) SetFromPointer(event.position);
}

}  // namespace kestrune::plat
