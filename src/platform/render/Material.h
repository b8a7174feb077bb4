#pragma once
// How a surface is drawn: a colour and a main texture. Materials are shared between renderers;
// a renderer that changes its material gets its own copy first (MeshRenderer::material()).
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace kestrune::plat {

class Material {
public:
    explicit Material(std::string n = "") : name(std::move(n)) {}

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
};

}  // namespace kestrune::plat
