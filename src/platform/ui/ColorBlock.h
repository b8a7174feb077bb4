#pragma once
// The tints of a control's target graphic in each selection state, times the multiplier, faded
// over fadeDuration real seconds.
#include "platform/render/Color.h"

namespace kestrune::plat {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock& o) const {
        return normalColor == o.normalColor && highlightedColor == o.highlightedColor &&
               pressedColor == o.pressedColor && selectedColor == o.selectedColor &&
               disabledColor == o.disabledColor && colorMultiplier == o.colorMultiplier &&
               fadeDuration == o.fadeDuration;
    }
};

}  // namespace kestrune::plat
