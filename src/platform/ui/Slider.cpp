/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Code, drags and move actions all end in Set, which limits the value, moves the rectangles and
 * then tells the listeners if asked to. Pointer positions first become a 0 to 1 fraction of the
 * slider's own rectangle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

bool Slider::Horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Without whole numbers a move covers a tenth of the range: 0 to 50 steps by 5.
float Slider::Step() const { return wholeNumbers ? 1.0f : (max_ - min_) * 0.1f; }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::Set(float v, bool notify) {
    // The bounds may be given in either order, so they are sorted before clamping.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since a new range shifts the fraction: 5 is 0.5 of 0 to 10
    // but 0.25 of 0 to 20.
    UpdateRects();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (wholeNumbers) v = Mathf::Round(v);
    min_ = v;
    Set(value_, false);
}

void Slider::SetMaxValue(float v) {
    if (wholeNumbers) v = Mathf::Round(v);
    max_ = v;
    Set(value_, false);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float n) { Set(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(n)), true); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateRects();
}

void Slider::UpdateRects() {
    const float n = normalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        // A reversed fill grows from the far end: n = 0.3 spans 0.7 to 1 instead of 0 to 0.3.
        if (Reversed()) setAxis(lo, 1.0f - n);
        else setAxis(hi, n);
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        const float at = Reversed() ? 1.0f - n : n;
        setAxis(lo, at);
        setAxis(hi, at);
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::OnMove(const UiEventData& event) {
    if (IsShown() && IsInteractable()) {
        if (int step = AxisStep(event.moveDir, Horizontal(), Reversed())) {
            // At the end of the range the move is still used up here, without a notification.
            Set(value_ + static_cast<float>(step) * Step(), true);
            return;
        }
    }
    Selectable::OnMove(event);
}

void Slider::SetFromPointer(Vector2 screen) {
    Rect box;
    auto* rt = object()->GetComponent<RectTransform>();
    if (!rt || !UISystem::ScreenBounds(rt, box)) return;
    // A box 200 wide at x = 100 with the pointer at 150 gives 0.25, or 0.75 when reversed.
    float n = Horizontal() ? (box.width > 0.0f ? (screen.x - box.x) / box.width : 0.0f)
                           : (box.height > 0.0f ? (screen.y - box.y) / box.height : 0.0f);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(const UiEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const UiEventData& event) {
    if (IsShown() && IsInteractable()) SetFromPointer(event.position);
}

}  // namespace kestrune::plat
