#pragma once
// A rectangle of a texture shown as one picture: the rectangle in texture pixels (origin at the
// lower-left corner), a pivot in the rectangle's normalised coordinates and the pixels per world
// unit.
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"

namespace kestrune::plat {

class Sprite {
public:
    // A rectangle reaching beyond the texture is cut to it (and logged), so drawing never reads
    // outside the pixels.
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

    std::string name;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace kestrune::plat
