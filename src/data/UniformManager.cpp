/*
 * Dresses a figure by writing a Uniform's texture and number colour into two renderers' materials.
 * The number picture is set separately, so changing uniform leaves the number in place.
 */
#include "data/UniformManager.h"

#include "data/Uniform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace kestrune {

void UniformManager::ApplyUniform(std::shared_ptr<Uniform> uni) {
    if (!uni) return;
    currentCustomUniform = uni;
    if (uniform) uniform->material().mainTexture = uni->UniformTexture();
    if (numberRend) numberRend->material().color = uni->JerseyNumberColor;
}

void UniformManager::SetNumber(std::shared_ptr<plat::Texture2D> t) {
    if (numberRend) numberRend->material().mainTexture = std::move(t);
}

}  // namespace kestrune
