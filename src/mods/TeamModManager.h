#pragma once
// Reads one team mod folder on request: field and stadium textures, helmet, score-clock, logo
// and icon sprites, the team-name and roster texts. Team i is entry i of the mod root's team
// mod folder names. Nothing is cached: every call reads the file again and returns new objects.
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

class TeamModManager : public plat::Component {
public:
    using TextureRef = std::shared_ptr<plat::Texture2D>;
    using SpriteRef = std::shared_ptr<plat::Sprite>;
    using Sprites = std::vector<SpriteRef>;
    // The helmet art's size, shared with the logo loader.
    static constexpr int kHelmetWidth = 735, kHelmetHeight = 296;
    static constexpr std::string_view kHelmetFile = "/helmet.png";
    static constexpr std::string_view kTeamNameFile = "/team name.txt";

    plat::Result<TextureRef> LoadEndzoneGraphic(int homeTeamIndex) const;
    plat::Result<TextureRef> LoadMidfieldGraphic(int homeTeamIndex) const;
    plat::Result<TextureRef> LoadCrowdGraphic(int homeTeamIndex) const;
    plat::Result<TextureRef> LoadCheerleaderUniforms(int homeTeamIndex) const;

    plat::Result<SpriteRef> LoadHelmetGraphic(int i) const;
    // No sprite (null) when the folder has no right helmet.
    plat::Result<SpriteRef> LoadHelmetGraphicR(int i) const;
    plat::Result<Sprites> LoadHelmetGraphics() const;
    // A null entry for each folder without a right helmet.
    plat::Result<Sprites> LoadHelmetGraphicsR() const;
    plat::Result<SpriteRef> LoadScoreclockIcon(int i) const;
    plat::Result<Sprites> LoadScoreclockIcons() const;
    plat::Result<SpriteRef> LoadLogoGraphic(int i) const;
    plat::Result<Sprites> LoadLogoGraphics() const;
    // One icon per team mod folder, read from "icon.png".
    plat::Result<Sprites> LoadTeamIcons() const;

    // The whole file, as written.
    plat::Result<std::string> LoadTeamNameText(int index) const;
    plat::Result<std::string> LoadRosterText(int index) const;

    void Path(std::string p) { teamPath = std::move(p); }
    void Init() {}
    const std::string& path() const { return teamPath; }

private:
    plat::FileTree Tree() const { return plat::FileTree(teamPath); }
    plat::Result<std::string> File(int i, std::string_view file) const;
    plat::Result<TextureRef> Texture(int i, std::string_view file, int width, int height,
                                     plat::TextureFormat format) const;
    plat::Result<SpriteRef> Single(int i, std::string_view file, int width, int height,
                                   int anisoLevel) const;
    plat::Result<Sprites> List(std::string_view file, int width, int height) const;

    std::string teamPath;
};

}  // namespace kestrune
