#pragma once
// The root of a widget tree. An overlay canvas covers the screen: its rectangle is the screen
// divided by the scale factor, placed so that world coordinates below it are screen pixels
// (origin at the lower-left corner). A world-space canvas is placed by its object like any
// other and hit by rays from its camera. Canvases with a higher sorting order lie on top;
// overlay canvases lie above world-space ones.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace kestrune::plat {

class Camera;

enum class RenderMode { Overlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::Overlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // world space: the camera whose pointer rays reach this canvas
    // Scale used when the object has no CanvasScaler.
    float scaleFactor = 1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit (overlay): the scaler's factor, else scaleFactor.
    float scale() const;
    // Size of the canvas rectangle in canvas units: the screen over the scale (overlay), else
    // the size its RectTransform gives.
    Vector2 size() const;
    // Overlay root: puts the object at the screen's centre with the scale.
    void Place();
    // Later canvases lie above earlier ones of the same sorting order.
    uint64_t sequence() const { return sequence_; }

private:
    uint64_t sequence_ = 0;
};

}  // namespace kestrune::plat
