#pragma once
// A decoration that keeps turning about the up direction, level.
#include "platform/core/Component.h"

namespace kestrune {

class EndlessRotation : public plat::Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second

    void OnFrame() override;
};

}  // namespace kestrune
