/*
 * Maps a team index to a file in that team's mod folder and loads it. File builds the path from
 * the root's current folder list; Texture and Single pass it to ModFiles for one object, while
 * List loads the same file from every folder. The public loaders mostly pick a file name, size and
 * format for one of these three. Right helmets take their own route because a folder may lack one.
 * teamPath must be set through Path first.
 */
#include "mods/TeamModManager.h"

#include "mods/ModFiles.h"

namespace kestrune {

namespace {

using plat::TextureFormat;

constexpr int kScoreclockWidth = 166, kScoreclockHeight = 83;
constexpr int kLogoWidth = 251, kLogoHeight = 295;
constexpr int kIconSide = 128;
constexpr std::string_view kRightHelmet = "/right helmet.png";
constexpr std::string_view kScoreclock = "/scoreclock.png";
constexpr std::string_view kLogo = "/logo.png";

}  // namespace

// The folder list is fetched anew on each call, so an index refers to the root's list as it is
// now, not as it was when the caller got the index.
plat::Result<std::string> TeamModManager::File(int i, std::string_view file) const {
    auto folders = ModFiles::TeamFolders();
    if (!folders) return plat::Fail(folders.error());
    return ModFiles::FolderFile(teamPath, *folders, i, file);
}

plat::Result<TeamModManager::TextureRef> TeamModManager::Texture(int i, std::string_view file,
                                                                 int width, int height,
                                                                 TextureFormat format) const {
    auto path = File(i, file);
    if (!path) return plat::Fail(path.error());
    return ModFiles::LoadTexture(Tree(), *path, {width, height, format});
}

plat::Result<TeamModManager::SpriteRef> TeamModManager::Single(int i, std::string_view file,
                                                               int width, int height,
                                                               int anisoLevel) const {
    auto path = File(i, file);
    if (!path) return plat::Fail(path.error());
    return ModFiles::LoadSprite(Tree(), *path, width, height, anisoLevel);
}

plat::Result<TeamModManager::Sprites> TeamModManager::List(std::string_view file, int width,
                                                           int height) const {
    auto folders = ModFiles::TeamFolders();
    if (!folders) return plat::Fail(folders.error());
    // LoadSprites passes no anisotropic level, so sprites made through List keep the texture's
    // default, while the single score-clock and logo loaders ask for level 0.
    return ModFiles::LoadSprites(Tree(), *folders, file, width, height);
}

plat::Result<TeamModManager::TextureRef> TeamModManager::LoadEndzoneGraphic(int homeTeamIndex) const {
    return Texture(homeTeamIndex, "/endzone.png", 1024, 256, TextureFormat::RGB24);
}

plat::Result<TeamModManager::TextureRef> TeamModManager::LoadMidfieldGraphic(int homeTeamIndex) const {
    return Texture(homeTeamIndex, "/midfield.png", 512, 512, TextureFormat::RGBA32);
}

plat::Result<TeamModManager::TextureRef> TeamModManager::LoadCrowdGraphic(int homeTeamIndex) const {
    return Texture(homeTeamIndex, "/crowd.png", 1024, 1024, TextureFormat::RGBA32);
}

plat::Result<TeamModManager::TextureRef> TeamModManager::LoadCheerleaderUniforms(int homeTeamIndex) const {
    return Texture(homeTeamIndex, "/cheerleader.jpg", 1024, 1024, TextureFormat::RGBA32);
}

plat::Result<TeamModManager::SpriteRef> TeamModManager::LoadHelmetGraphic(int i) const {
    // -1 keeps the default level, so a single helmet matches those from LoadHelmetGraphics.
    return Single(i, kHelmetFile, kHelmetWidth, kHelmetHeight, -1);
}

plat::Result<TeamModManager::SpriteRef> TeamModManager::LoadHelmetGraphicR(int i) const {
    auto path = File(i, kRightHelmet);
    if (!path) return plat::Fail(path.error());
    const plat::FileTree tree = Tree();
    // Only a missing file counts as "no right helmet". A bad index or folder name has failed
    // above, and a file that exists but cannot be read or decoded still fails below.
    if (!tree.Exists(*path)) return SpriteRef{};
    return ModFiles::LoadSprite(tree, *path, kHelmetWidth, kHelmetHeight);
}

plat::Result<TeamModManager::Sprites> TeamModManager::LoadHelmetGraphics() const {
    return List(kHelmetFile, kHelmetWidth, kHelmetHeight);
}

// Goes folder by folder instead of through List, which would fail at the first folder without the
// file. Null entries are kept, so entry i still belongs to team i.
plat::Result<TeamModManager::Sprites> TeamModManager::LoadHelmetGraphicsR() const {
    auto folders = ModFiles::TeamFolders();
    if (!folders) return plat::Fail(folders.error());
    Sprites out;
    out.reserve(folders->size());
    for (size_t i = 0; i < folders->size(); ++i) {
        // This call fetches the folder list again; if it had become shorter than the one counted
        // here, the index check would fail the whole list.
        auto sprite = LoadHelmetGraphicR(static_cast<int>(i));
        if (!sprite) return plat::Fail(sprite.error());
        out.push_back(std::move(*sprite));
    }
    return out;
}

plat::Result<TeamModManager::SpriteRef> TeamModManager::LoadScoreclockIcon(int i) const {
    return Single(i, kScoreclock, kScoreclockWidth, kScoreclockHeight, 0);
}

plat::Result<TeamModManager::Sprites> TeamModManager::LoadScoreclockIcons() const {
    return List(kScoreclock, kScoreclockWidth, kScoreclockHeight);
}

plat::Result<TeamModManager::SpriteRef> TeamModManager::LoadLogoGraphic(int i) const {
    return Single(i, kLogo, kLogoWidth, kLogoHeight, 0);
}

plat::Result<TeamModManager::Sprites> TeamModManager::LoadLogoGraphics() const {
    return List(kLogo, kLogoWidth, kLogoHeight);
}

plat::Result<TeamModManager::Sprites> TeamModManager::LoadTeamIcons() const {
    return List("/icon.png", kIconSide, kIconSide);
}

plat::Result<std::string> TeamModManager::LoadTeamNameText(int index) const {
    // The index and folder name are checked before any read; the text then comes back unparsed, up
    // to ModFiles::kTextLimit bytes.
    auto path = File(index, kTeamNameFile);
    if (!path) return plat::Fail(path.error());
    return ModFiles::ReadText(Tree(), *path);
}

plat::Result<std::string> TeamModManager::LoadRosterText(int index) const {
    auto path = File(index, "/roster.txt");
    if (!path) return plat::Fail(path.error());
    return ModFiles::ReadText(Tree(), *path);
}

}  // namespace kestrune
