#pragma once
// A picture of the built-in content (texture or sprite), painted from its recipe the first
// time it is asked for, so start-up only pays for the art a scene shows. Texture() and
// Sprite() give the platform's forms, made once and shared; `name` is what the uniforms and
// mods see.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::plat {
class Sprite;
class Texture2D;
}  // namespace kestrune::plat

namespace kestrune {

class ArtImage {
public:
    // Fills width * height * 4 bytes of RGBA, row 0 at the top; starts fully transparent.
    using Painter = std::function<void(std::vector<uint8_t>& rgba, int width, int height)>;

    ArtImage(std::string name, int width, int height, Painter painter);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA, 4 bytes a pixel, top row first.
    const std::vector<uint8_t>& Pixels() const;
    // The picture as an RGBA texture (bottom row first, as textures keep it), named `name`.
    std::shared_ptr<plat::Texture2D> Texture() const;
    // The whole texture as a sprite, pivot in the centre.
    std::shared_ptr<plat::Sprite> Sprite() const;

private:
    std::string name_;
    int width_;
    int height_;
    Painter painter_;
    mutable std::vector<uint8_t> pixels_;
    mutable bool painted_ = false;
    mutable std::shared_ptr<plat::Texture2D> texture_;
    mutable std::shared_ptr<plat::Sprite> sprite_;
};

// Shared, immutable; empty where the content has no picture (a team without a right-facing
// helmet).
using ArtRef = std::shared_ptr<const ArtImage>;

}  // namespace kestrune
