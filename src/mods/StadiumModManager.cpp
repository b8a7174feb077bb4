/*
 * Lists the stadium mod folders and loads single files from them by index. Path sets the root and
 * fills `folders`, so it has to run before the loaders can find anything. Each loader has
 * ModFiles::FolderFile check the index and build the path, then leaves reading and decoding to
 * ModFiles; the four texture loaders share Texture and differ only in file name, size and format.
 */
#include "mods/StadiumModManager.h"

#include "mods/ModFiles.h"

namespace kestrune {

namespace {

using plat::TextureFormat;

constexpr int kPreviewWidth = 425, kPreviewHeight = 200;
constexpr std::string_view kPreview = "/Preview Image.jpg";

}  // namespace

plat::Status StadiumModManager::Path(std::string p) {
    stadiumPath = std::move(p);
    // The listing reads through stadiumPath, so the assignment has to come first.
    return CreateStadiumFolders();
}

plat::Status StadiumModManager::CreateStadiumFolders() {
    auto listed = Tree().ListFolders(stadiumPath);
    if (!listed) return plat::Fail(listed.error());
    // Indices given out earlier refer to the old list; after a relisting the same index may mean
    // another folder.
    folders = std::move(*listed);
    return plat::Ok();
}

plat::Result<std::string> StadiumModManager::LoadStadiumNameText(int index) const {
    auto path = ModFiles::FolderFile(stadiumPath, folders, index, "/Stadium Name.txt");
    if (!path) return plat::Fail(path.error());
    return ModFiles::ReadText(Tree(), *path);
}

plat::Result<StadiumModManager::SpriteRef> StadiumModManager::LoadPreviewImage(int index) const {
    auto path = ModFiles::FolderFile(stadiumPath, folders, index, kPreview);
    if (!path) return plat::Fail(path.error());
    // The last argument sets anisotropic level 0 instead of leaving the texture's default.
    return ModFiles::LoadSprite(Tree(), *path, kPreviewWidth, kPreviewHeight, 0);
}

plat::Result<std::vector<StadiumModManager::SpriteRef>> StadiumModManager::LoadPreviewImages() const {
    std::vector<SpriteRef> out;
    out.reserve(folders.size());
    for (size_t i = 0; i < folders.size(); ++i) {
        auto sprite = LoadPreviewImage(static_cast<int>(i));
        // One folder without a usable preview fails the whole list, so a returned list lines up
        // with `folders` index by index.
        if (!sprite) return plat::Fail(sprite.error());
        out.push_back(std::move(*sprite));
    }
    return out;
}

plat::Result<StadiumModManager::TextureRef> StadiumModManager::Texture(int i, std::string_view file,
                                                                       int width, int height,
                                                                       TextureFormat format) const {
    auto path = ModFiles::FolderFile(stadiumPath, folders, i, file);
    if (!path) return plat::Fail(path.error());
    return ModFiles::LoadTexture(Tree(), *path, {width, height, format});
}

plat::Result<StadiumModManager::TextureRef> StadiumModManager::LoadFieldTexture(int stadiumIndex) const {
    return Texture(stadiumIndex, "/Field Texture.png", 2048, 1024, TextureFormat::RGB24);
}

plat::Result<StadiumModManager::TextureRef> StadiumModManager::LoadStadiumBannerAd(int stadiumIndex) const {
    return Texture(stadiumIndex, "/Stadium Banner Ad.jpg", 512, 512, TextureFormat::RGB24);
}

plat::Result<StadiumModManager::TextureRef> StadiumModManager::LoadFieldGoalNets(int stadiumIndex) const {
    // The one stadium texture made with an alpha channel; the other three are RGB24.
    return Texture(stadiumIndex, "/Field Goal Nets.png", 1024, 1024, TextureFormat::RGBA32);
}

plat::Result<StadiumModManager::TextureRef> StadiumModManager::LoadJumbotron(int stadiumIndex) const {
    return Texture(stadiumIndex, "/Jumbotron.png", 1024, 512, TextureFormat::RGB24);
}

}  // namespace kestrune
