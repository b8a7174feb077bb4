#pragma once
// The widget stage of the frame (order 300): after the late callbacks it places every canvas on
// the screen and brings every shown layout rectangle up to date. It also answers which widget
// lies under a screen point: the top-most shown raycast target (a graphic that takes the
// pointer, or a control) of the top-most canvas, as drawn: later siblings and children above
// earlier ones.
#include <cstdint>
#include <vector>

#include "platform/core/System.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"

namespace kestrune::plat {

class Canvas;
class Object;
class RectTransform;
class Selectable;

class UISystem : public System {
public:
    int Order() const override { return 300; }
    void LateFrame() override {
        if (layoutEveryFrame) Layout();
    }
    // Idempotent: a second pass with nothing changed in between moves nothing.
    void Layout();
    // False while no frame is drawn (the render system says so each frame): the pass then runs
    // only for what reads the layout (a raycast, a draw list built on request; a rectangle's
    // own getters bring their chain up to date anyway).
    bool layoutEveryFrame = true;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(Selectable* selectable);
    void Unregister(Selectable* selectable);
    // Live controls, in the order they became live.
    const std::vector<Selectable*>& selectables() const { return selectables_; }
    // Creation order of canvases, the tie-break of their sorting order.
    uint64_t NextCanvasSequence() { return ++canvasSequence_; }
    // Live root canvases, top-most first.
    std::vector<Canvas*> RootCanvasesTopFirst() const;

    struct Hit {
        Object* object = nullptr;
        Vector3 worldPoint;
        explicit operator bool() const { return object != nullptr; }
    };
    Hit Raycast(Vector2 screenPoint);

    // The screen-space bounding box of a widget's rectangle; false when it is not under a
    // canvas that is on the screen.
    static bool ScreenBounds(RectTransform* rect, Rect& out);
    // A world point of a widget of `canvas` in screen pixels.
    static bool WorldToScreen(const Canvas* canvas, Vector3 world, Vector2& out);

private:
    void CollectRoots(std::vector<Canvas*>& out) const;

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;  // the layout pass's list of root canvases
    std::vector<Selectable*> selectables_;
    uint64_t canvasSequence_ = 0;
    bool layingOut_ = false;
};

}  // namespace kestrune::plat
