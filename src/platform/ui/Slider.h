#pragma once
// A value between a minimum and a maximum, set by code, by dragging along the slider or by the
// move actions along its axis (when navigation has no neighbour that way). The fill and handle
// rectangles follow the value.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace kestrune::plat {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    // The value is kept within the range (rounded for whole numbers). SetValue is the path of
    // the slider's own drag and move input and tells the listeners when the value changes;
    // a range set from code moves the value silently, as SetValueWithoutNotify does.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float n);

    void OnEnable() override;
    void OnMove(const UiEventData& event) override;
    void OnPointerDown(const UiEventData& event) override;
    void OnDrag(const UiEventData& event) override;

private:
    void Set(float v, bool notify);
    void UpdateRects();
    void SetFromPointer(Vector2 screen);
    bool Horizontal() const;
    bool Reversed() const;
    float Step() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace kestrune::plat
