#pragma once
// What every mod loader shares: the caps on what it reads from a mod folder, the way a file of
// a named mod folder is found, and the making of textures and sprites from image files. Mod
// folders are filled by users and downloads, so every name, index and file is checked, and
// anything that fails gives "not loaded" with the reason; the caller keeps its built-in art.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FileTree.h"
#include "platform/core/Result.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace kestrune {

class ModFiles {
public:
    static constexpr size_t kTextLimit = 64u << 10;
    static constexpr size_t kImageLimit = 16u << 20;
    static constexpr size_t kClipLimit = 32u << 20;
    static constexpr int kMaxImageSide = 4096;
    // Decoded samples kept by one pass over the audio folders, and the longest clip.
    static constexpr size_t kAudioBudget = 512u << 20;
    static constexpr double kMaxClipSeconds = 600.0;

    // The size and pixel format a loader makes its texture or sprite at.
    struct ImageSpec {
        int width;
        int height;
        plat::TextureFormat format;
    };

    // The live mod root's team mod folder names.
    static plat::Result<std::vector<std::string>> TeamFolders();
    // Entry `index` of `names`, when the index is in range and the name is one path component.
    static plat::Result<std::string> FolderName(const std::vector<std::string>& names, int index);
    // `root` + entry `index` of `names` + `file` (which begins with "/").
    static plat::Result<std::string> FolderFile(const std::string& root,
                                                const std::vector<std::string>& names, int index,
                                                std::string_view file);

    static plat::Result<std::string> ReadText(const plat::FileTree& tree, const std::string& path);

    // A texture with a mip chain, bilinear, compressed at high quality, anisotropic level 1.
    static plat::Result<std::shared_ptr<plat::Texture2D>> LoadTexture(const plat::FileTree& tree,
                                                                      const std::string& path,
                                                                      ImageSpec shape);
    // A sprite over a 24-bit texture without a mip chain: its rectangle is the decoded image
    // clipped to width x height, pivot at the top-left corner, 1 pixel per unit. A negative
    // `anisoLevel` keeps the texture's default.
    static plat::Result<std::shared_ptr<plat::Sprite>> LoadSprite(const plat::FileTree& tree,
                                                                  const std::string& path,
                                                                  int width, int height,
                                                                  int anisoLevel = -1);

    // One sprite per name of `names`, in order; the first failure fails the whole list.
    static plat::Result<std::vector<std::shared_ptr<plat::Sprite>>> LoadSprites(
        const plat::FileTree& tree, const std::vector<std::string>& names, std::string_view file,
        int width, int height);

private:
    static plat::Status Decode(plat::Texture2D& texture, const plat::FileTree& tree,
                               const std::string& path);
};

}  // namespace kestrune
