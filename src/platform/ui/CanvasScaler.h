#pragma once
// How an overlay canvas on the same object scales with the screen. Constant pixel size uses a
// fixed factor; scale with screen size compares the screen with the reference resolution:
// match width or height blends the two ratios logarithmically (0 follows the width, 1 the
// height), expand takes the smaller ratio (the whole reference area stays visible), shrink the
// larger.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace kestrune::plat {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                 // constant pixel size
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit on a screen of the given size.
    float ScaleFor(float screenWidth, float screenHeight) const;

private:
    float Compute(float screenWidth, float screenHeight) const;

    // The layout asks several times a frame with the same inputs; the answer is kept until one
    // of them changes.
    struct Inputs {
        ScaleMode mode;
        float factor;
        Vector2 reference;
        ScreenMatchMode match;
        float blend;
        float width;
        float height;
        bool operator==(const Inputs&) const = default;
    };
    mutable Inputs last_{};
    mutable float lastScale_ = 0.0f;
    mutable bool known_ = false;
};

}  // namespace kestrune::plat
