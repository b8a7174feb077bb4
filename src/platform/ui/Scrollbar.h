#pragma once
// A scroll position 0..1 with a handle whose length is the visible part (size 0..1). Set by
// code, by dragging, or by the move actions along its axis when navigation has no neighbour
// that way. With numberOfSteps above 1 the value snaps to that many evenly spaced stops.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEvent.h"

namespace kestrune::plat {

class Scrollbar : public Selectable {
public:
    SliderDirection direction = SliderDirection::BottomToTop;
    int numberOfSteps = 0;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void OnEnable() override;
    void OnMove(const UiEventData& event) override;
    void OnPointerDown(const UiEventData& event) override;
    void OnDrag(const UiEventData& event) override;

private:
    void Set(float v, bool notify);
    void UpdateHandle();
    void SetFromPointer(Vector2 screen);
    bool Horizontal() const;
    bool Reversed() const;
    float Step() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace kestrune::plat
