#pragma once
// How a surface is drawn: a colour and a main texture. Materials are shared between renderers;
// a renderer that changes its material gets its own copy first (MeshRenderer::material()).
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace kestrune::plat {

class Material {
public:
    explicit Material(std::string n = "") : name(std::move(n)) {}

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    // How the texture lies on the mesh: repeats and shift of its coordinates.
    Vector2 mainTextureScale{1.0f, 1.0f};
    Vector2 mainTextureOffset{0.0f, 0.0f};
    // Drawn at its own colour, without light or shade (sky domes, crowd pictures at night).
    bool unlit = false;
    // Blended over what lies behind, after the solid meshes, even at full alpha: pictures with
    // clear parts (numbers, logos) that game code recolours.
    bool blend = false;
};

}  // namespace kestrune::plat
