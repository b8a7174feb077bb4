#pragma once
// Draws its object with a material. The material is shared until this renderer writes to it:
// material() makes the renderer's own copy on first use, so a change never leaks into the other
// renderers of the shared material.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace kestrune::plat {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> shared) : shared_(std::move(shared)) {}

    // The material as it is drawn (this renderer's own copy once it has one).
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    // Draws with `m` from now on, shared with whoever else holds it; a later material() copies
    // it again.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material, copied from the shared one on first use (a new default
    // material when there is none).
    Material& material();
    bool ownsMaterial() const { return owns_; }

private:
    std::shared_ptr<Material> shared_;
    bool owns_ = false;
};

}  // namespace kestrune::plat
