#pragma once
// Dresses one player or sideline extra: puts a uniform's picture on the body renderer and the
// number colour and number picture on the number renderer. Both act on the renderers' own
// material copies, so every player can wear his own number. Our renderers draw one material
// each, so the jersey number has its own renderer (`numberRend`) beside the uniform's.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune::plat {
class MeshRenderer;
class Texture2D;
}  // namespace kestrune::plat

namespace kestrune {

class Uniform;

class UniformManager : public plat::Component {
public:
    plat::Ref<plat::MeshRenderer> uniform;     // shows the uniform
    plat::Ref<plat::MeshRenderer> numberRend;  // shows the jersey number
    std::shared_ptr<Uniform> currentCustomUniform;

    // A null uniform is ignored (nothing to wear).
    void ApplyUniform(std::shared_ptr<Uniform> uni);
    void SetNumber(std::shared_ptr<plat::Texture2D> t);
};

}  // namespace kestrune
