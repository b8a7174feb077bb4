/*
 * Stores how much of an image is filled, clamped to 0..1.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace kestrune::plat {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace kestrune::plat
