#pragma once
// Small components that fit menus and the HUD to phone screens. Each sits on an interface object
// and does its work once, when its object starts; none of them asks which platform it runs on,
// so they act wherever their scene runs.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace kestrune {

// Hides some objects and shows others. An object in both lists ends shown.
class MobileDisabler : public plat::Component {
public:
    std::vector<plat::Ref<plat::Object>> objectsToDisable;
    std::vector<plat::Ref<plat::Object>> objectsToEnable;

    void OnStart() override;
};

// Replaces parts of its own layout rectangle: size, then anchored position, then local scale.
// With no flag set the element stays as laid out.
class MobileRectOverride : public plat::Component {
public:
    bool OverrideWidth = false;
    float Width = 0.0f;
    bool OverrideHeight = false;
    float Height = 0.0f;
    bool OverridePosX = false;
    float PosX = 0.0f;
    bool OverridePosY = false;
    float PosY = 0.0f;
    bool OverrideScale = false;
    plat::Vector3 scale{1.0f, 1.0f, 1.0f};

    void OnStart() override;
};

// Lays its canvas out for a 1280 x 720 reference screen.
class MobileUIScaler : public plat::Component {
public:
    void OnStart() override;
};

}  // namespace kestrune
