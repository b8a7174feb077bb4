#pragma once
// Sky, ambient light and fog of one scene.
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace kestrune::plat {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    Color skyColor{0.45f, 0.62f, 0.85f, 1.0f};
    std::shared_ptr<Material> skybox;  // none: the plain sky colour
    Color ambientLight{0.35f, 0.35f, 0.38f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;   // linear fog
    float fogEndDistance = 300.0f;   // linear fog
};

}  // namespace kestrune::plat
