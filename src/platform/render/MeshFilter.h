#pragma once
// Which mesh the MeshRenderer on the same object draws: one of the built-in shapes, sized by the
// object's scale. At scale 1: plane 1 x 1 in x-z facing up, box 1 x 1 x 1, sphere 1 across,
// capsule 1 across and 2 high (upright), humanoid about 1 high with its feet at the origin,
// facing +z; the humanoid's joints follow the object's Animator when it has one.
#include "platform/core/Component.h"

namespace kestrune::plat {

enum class PrimitiveType { Box, Plane, Sphere, Capsule, Humanoid };

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(PrimitiveType m) : mesh(m) {}

    PrimitiveType mesh = PrimitiveType::Box;
};

}  // namespace kestrune::plat
