#pragma once
// A light on an object: it shines along the object's forward direction (directional and spot) or
// from its position (point and spot).
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace kestrune::plat {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // degrees, spot
};

}  // namespace kestrune::plat
