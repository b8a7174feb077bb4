#pragma once
// A viewport onto a larger content rectangle. The normalised position runs 0..1 per axis:
// vertical 1 shows the top of the content, 0 its bottom; horizontal 0 shows its left edge, 1 its
// right edge. Content smaller than the viewport stays at the viewport's top-left. Linked
// scrollbars follow the position and move it when they change; the wheel scrolls it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ScrollHandler.h"

namespace kestrune::plat {

class RectTransform;
class Scrollbar;

class ScrollView : public Component, public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 20.0f;  // content units per wheel step

    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float p);
    void SetVerticalNormalizedPosition(float p);

    void OnLateFrame() override;
    void OnScroll(const UiEventData& event) override;

private:
    struct Bounds {
        Vector2 contentMin, contentMax, viewMin, viewMax;  // in viewport space
    };
    bool GetBounds(Bounds& b);
    void MoveContent(Vector2 viewportDelta);
    void SetPosition(int axis, float p);
    float Position(int axis);
    void SyncScrollbar(Scrollbar* bar, int axis, float& last);

    float lastHorizontal_ = -1.0f;
    float lastVertical_ = -1.0f;
};

}  // namespace kestrune::plat
