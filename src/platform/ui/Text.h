#pragma once
// A text widget: the string, its colour (alpha in color.a), font size and alignment in its
// rectangle.
#include <string>

#include "platform/ui/Graphic.h"

namespace kestrune::plat {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string s) : text(std::move(s)) {}

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace kestrune::plat
