#pragma once
// A picture widget: a sprite (none draws a plain rectangle of the colour) tinted by its colour.
// A filled image shows the part fillAmount (0..1) of it, cut as its fill method says.
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace kestrune::plat {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace kestrune::plat
