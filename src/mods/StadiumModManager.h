#pragma once
// Keeps the list of stadium mod folders and reads one stadium mod folder on request: its name,
// a preview sprite and four stadium textures. Stadium i is entry i of `folders`. Nothing is
// cached: every call reads the file again and returns new objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FileTree.h"
#include "platform/core/Result.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace kestrune {

class StadiumModManager : public plat::Component {
public:
    using TextureRef = std::shared_ptr<plat::Texture2D>;
    using SpriteRef = std::shared_ptr<plat::Sprite>;

    // Stadium mod folder names, in listing order; empty until a listing runs.
    std::vector<std::string> folders;

    plat::Result<std::string> LoadStadiumNameText(int index) const;
    plat::Result<SpriteRef> LoadPreviewImage(int index) const;
    plat::Result<std::vector<SpriteRef>> LoadPreviewImages() const;
    plat::Result<TextureRef> LoadFieldTexture(int stadiumIndex) const;
    plat::Result<TextureRef> LoadStadiumBannerAd(int stadiumIndex) const;
    plat::Result<TextureRef> LoadFieldGoalNets(int stadiumIndex) const;
    plat::Result<TextureRef> LoadJumbotron(int stadiumIndex) const;

    // Sets the stadium path, then relists the folders.
    plat::Status Path(std::string p);
    // A missing stadium path fails and keeps the previous list.
    plat::Status CreateStadiumFolders();
    const std::string& path() const { return stadiumPath; }

private:
    plat::FileTree Tree() const { return plat::FileTree(stadiumPath); }
    plat::Result<TextureRef> Texture(int i, std::string_view file, int width, int height,
                                     plat::TextureFormat format) const;

    std::string stadiumPath;
};

}  // namespace kestrune
