/*
 * Turns an entry of a folder-name list and a file name into text, a texture or a sprite. The path
 * comes first: FolderFile has FolderName check the index and the name, then joins the parts for
 * ReadText, LoadTexture or LoadSprite. Both image loaders meet in Decode, which caps the bytes,
 * tests the leading signature and only then runs the decoder. A failed step returns at once with
 * its reason, so no half-made object gets out.
 */
#include "mods/ModFiles.h"

#include <algorithm>

#include "data/ModManager.h"
#include "platform/core/Files.h"

namespace kestrune {

namespace {

// Only PNG and JPEG are mod images; the decoder would take other kinds too.
bool PngOrJpeg(std::string_view bytes) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpeg("\xFF\xD8\xFF", 3);
    // substr clamps its count to the bytes present, so a file shorter than a signature, even an
    // empty one, compares unequal instead of throwing.
    return bytes.substr(0, kPng.size()) == kPng || bytes.substr(0, kJpeg.size()) == kJpeg;
}

}  // namespace

plat::Result<std::vector<std::string>> ModFiles::TeamFolders() {
    if (!ModManager::self) return plat::Fail("No mod root");
    // The caller gets its own copy, so a later relisting of the root's folders does not disturb a
    // loop over it.
    return ModManager::self->folders;
}

plat::Result<std::string> ModFiles::FolderName(const std::vector<std::string>& names, int index) {
    // With 3 names, 0 to 2 pass while 3 and -1 fail; an empty list fails for every index.
    if (index < 0 || static_cast<size_t>(index) >= names.size())
        return plat::Fail("No mod folder " + std::to_string(index) + " (there are " +
                          std::to_string(names.size()) + ")");
    const std::string& name = names[static_cast<size_t>(index)];
    if (!plat::FileTree::IsOneComponent(name))
        return plat::Fail("Not a mod folder name: \"" + plat::Excerpt(name) + "\"");
    return name;
}

plat::Result<std::string> ModFiles::FolderFile(const std::string& root,
                                               const std::vector<std::string>& names, int index,
                                               std::string_view file) {
    auto name = FolderName(names, index);
    if (!name) return plat::Fail(name.error());
    // No separator is added: root "mods/", name "Bears" and file "/logo.png" give
    // "mods/Bears/logo.png", so the root must bring its own trailing one.
    return root + *name + std::string(file);
}

plat::Result<std::string> ModFiles::ReadText(const plat::FileTree& tree, const std::string& path) {
    return tree.Read(path, kTextLimit);
}

plat::Status ModFiles::Decode(plat::Texture2D& texture, const plat::FileTree& tree,
                              const std::string& path) {
    auto bytes = tree.Read(path, kImageLimit);
    if (!bytes) return plat::Fail(bytes.error());
    if (!PngOrJpeg(*bytes)) return plat::Fail(plat::Excerpt(path, 300) + " is not a PNG or JPEG image");
    plat::Status decoded = texture.LoadImage(*bytes, kMaxImageSide);
    if (!decoded) return plat::Fail(plat::Excerpt(path, 300) + ": " + decoded.error());
    return plat::Ok();
}

plat::Result<std::shared_ptr<plat::Texture2D>> ModFiles::LoadTexture(const plat::FileTree& tree,
                                                                     const std::string& path,
                                                                     ImageSpec shape) {
    auto texture = std::make_shared<plat::Texture2D>(shape.width, shape.height, shape.format, true);
    if (plat::Status s = Decode(*texture, tree, path); !s) return plat::Fail(s.error());
    texture->filterMode = plat::FilterMode::Bilinear;
    // Compression works on the decoded pixels, so it has to come after Decode.
    texture->Compress(true);
    texture->anisoLevel = 1;
    return texture;
}

plat::Result<std::shared_ptr<plat::Sprite>> ModFiles::LoadSprite(const plat::FileTree& tree,
                                                                 const std::string& path,
                                                                 int width, int height,
                                                                 int anisoLevel) {
    auto texture = std::make_shared<plat::Texture2D>(width, height, plat::TextureFormat::RGB24, false);
    texture->filterMode = plat::FilterMode::Bilinear;
    if (plat::Status s = Decode(*texture, tree, path); !s) return plat::Fail(s.error());
    // 0 is a real level and is written; only negative values leave the default.
    if (anisoLevel >= 0) texture->anisoLevel = anisoLevel;
    // The smaller size on each axis keeps the rectangle inside the texture: 800 x 200 decoded,
    // with 735 x 296 asked for, gives 735 x 200. It is worked out before `texture` is moved away
    // below.
    const plat::Rect rect{0.0f, 0.0f, static_cast<float>(std::min(texture->width(), width)),
                          static_cast<float>(std::min(texture->height(), height))};
    return std::make_shared<plat::Sprite>(std::move(texture), rect, plat::Vector2{0.0f, 1.0f}, 1.0f);
}

plat::Result<std::vector<std::shared_ptr<plat::Sprite>>> ModFiles::LoadSprites(
    const plat::FileTree& tree, const std::vector<std::string>& names, std::string_view file,
    int width, int height) {
    std::vector<std::shared_ptr<plat::Sprite>> out;
    out.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // The tree's own root is the prefix, so the paths lie under the tree that reads them. No
        // name is skipped, so out[i] belongs to names[i].
        auto path = FolderFile(tree.root(), names, static_cast<int>(i), file);
        if (!path) return plat::Fail(path.error());
        auto sprite = LoadSprite(tree, *path, width, height);
        if (!sprite) return plat::Fail(sprite.error());
        out.push_back(std::move(*sprite));
    }
    return out;
}

}  // namespace kestrune
