/*
 * Settles a sprite's rectangle once, at construction, against the size of its texture; a scale
 * that is not positive becomes 100, so size() never divides by zero.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace kestrune::plat {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {
    if (!texture_) {
        // Without a texture there are no bounds to cut to, so the rectangle becomes empty.
        rect_ = {};
        return;
    }
    const float tw = static_cast<float>(texture_->width());
    const float th = static_cast<float>(texture_->height());
    const float x0 = std::clamp(rect.xMin(), 0.0f, tw), x1 = std::clamp(rect.xMax(), 0.0f, tw);
    const float y0 = std::clamp(rect.yMin(), 0.0f, th), y1 = std::clamp(rect.yMax(), 0.0f, th);
    // On a 64x64 texture {48, 0, 32, 16} gives x0 = 48 and x1 = 64, so {48, 0, 16, 16}; a
    // rectangle wholly outside ends with no area.
    Rect cut{x0, y0, x1 - x0, y1 - y0};
    if (!(cut == rect)) {
        Log("Sprite rectangle " + std::to_string(static_cast<int>(rect.width)) + "x" +
            std::to_string(static_cast<int>(rect.height)) + " cut to the " +
            std::to_string(texture_->width()) + "x" + std::to_string(texture_->height()) +
            " texture");
        rect_ = cut;
    }
}

}  // namespace kestrune::plat
