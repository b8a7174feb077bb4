/*
 * Copy on write for materials: owns_ records whether shared_ is already this renderer's private
 * copy.
 */
#include "platform/render/MeshRenderer.h"

namespace kestrune::plat {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    owns_ = false;
}

Material& MeshRenderer::material() {
    if (!owns_) {
        // The copy still points at the same texture; only the material's own fields become
        // private.
        shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        owns_ = true;
    }
    return *shared_;
}

}  // namespace kestrune::plat
