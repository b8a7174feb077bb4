/*
 * Turns a screen size into a canvas scale. ScaleFor compares the present settings and screen size
 * with those of the last call and runs Compute only when something differs, so changed fields need
 * no notification.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    const Inputs now{uiScaleMode,         scaleFactor,        referenceResolution,
                     screenMatchMode,     matchWidthOrHeight, screenWidth,
                     screenHeight};
    // known_ stops the initial last_ from counting as an answer before anything has been computed.
    if (known_ && now == last_) return lastScale_;
    lastScale_ = Compute(screenWidth, screenHeight);
    last_ = now;
    known_ = true;
    return lastScale_;
}

float CanvasScaler::Compute(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A degenerate reference keeps the canvas at one pixel per unit rather than dividing by 0.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f)
        return 1.0f;
    const float rw = screenWidth / referenceResolution.x;
    const float rh = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(rw, rh);
        case ScreenMatchMode::Shrink: return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes opposite ratios cancel: with rw 2, rh 0.5 and t 0.5 the logs 1 and
    // -1 meet at 0, giving scale 1, where a plain average would give 1.25.
    return std::exp2(Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t));
}

}  // namespace kestrune::plat
