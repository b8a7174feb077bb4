#pragma once
// An axis-aligned rectangle: x and y are its lower-left corner.
#include <algorithm>

#include "platform/math/Vector2.h"

namespace kestrune::plat {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMin() const { return std::min(x, x + width); }
    float xMax() const { return std::max(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges inside, upper and right edges outside, so neighbours never share a
    // point; an empty rectangle contains nothing.
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace kestrune::plat
