/*
 * Paints a picture when it is first asked for, then builds the texture from the pixels and the
 * sprite from the texture, keeping each stage in a mutable member so that later calls return the
 * same object.
 */
#include "data/ArtImage.h"

#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace kestrune {

ArtImage::ArtImage(std::string name, int width, int height, Painter painter)
    : name_(std::move(name)), width_(width), height_(height), painter_(std::move(painter)) {}

const std::vector<uint8_t>& ArtImage::Pixels() const {
    if (!painted_) {
        // A flag, not the buffer's size, marks the work as done, so even a picture of zero size
        // runs its painter once.
        painted_ = true;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
        if (painter_) painter_(pixels_, width_, height_);
    }
    return pixels_;
}

std::shared_ptr<plat::Texture2D> ArtImage::Texture() const {
    if (!texture_) {
        const std::vector<uint8_t>& px = Pixels();
        auto t = std::make_shared<plat::Texture2D>(width_, height_, plat::TextureFormat::RGBA32);
        t->name = name_;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * width_ + x) * 4];
                // The rows are flipped here: at height 4, painted row 0 goes to texture row 3 and
                // painted row 3 to texture row 0.
                t->SetPixel(x, height_ - 1 - y, {p[0], p[1], p[2], p[3]});
            }
        texture_ = std::move(t);
    }
    return texture_;
}

std::shared_ptr<plat::Sprite> ArtImage::Sprite() const {
    if (!sprite_) {
        sprite_ = std::make_shared<plat::Sprite>(
            Texture(), plat::Rect(0.0f, 0.0f, static_cast<float>(width_),
                                  static_cast<float>(height_)));
        sprite_->name = name_;
    }
    return sprite_;
}

}  // namespace kestrune
