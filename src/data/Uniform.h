#pragma once
// One team uniform: its display name, the picture it is drawn from and the colour its jersey
// numbers are drawn in. Every team's list of uniforms is built once from the content registry
// into the shared map; players and sideline extras share the Uniform objects they wear.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ArtImage.h"
#include "platform/render/Color.h"

namespace kestrune::plat {
class Files;
class Texture2D;
}  // namespace kestrune::plat

namespace kestrune {

class Uniform;
using UniformList = std::vector<std::shared_ptr<Uniform>>;

// Team name -> the team's uniforms, in the order teams were added (team-index order); names
// are compared ignoring ASCII case.
class TeamUniformMap {
public:
    // False (and nothing added) when a team of that name, ignoring case, is already there.
    bool Add(std::string teamName, UniformList list);
    // The team's list; null when there is no such team.
    UniformList* Find(std::string_view teamName);
    const UniformList* Find(std::string_view teamName) const;
    std::vector<std::string> Keys() const;
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    void reserve(size_t n) { entries_.reserve(n); }

private:
    std::vector<std::pair<std::string, UniformList>> entries_;
};

class Uniform {
public:
    inline static const std::string NumberTexturesFileName = "Jersey Number Textures.txt";
    inline static const std::vector<std::string> ValidExtensions = {".png", ".jpg", ".jpeg"};
    static inline TeamUniformMap teamUniformMap;
    static TeamUniformMap& UniformMap() { return teamUniformMap; }

    Uniform(std::string teamName, std::string uniformFilePath);
    // A built-in uniform: the picture is painted the first time it is asked for.
    Uniform(std::string teamName, std::string uniformFilePath, ArtRef art);

    std::string TeamName;
    std::string UniformName;
    std::string UniformFilePath;
    plat::Color JerseyNumberColor = plat::Color::white();

    // The uniform's texture: the built-in picture, or for a uniform read from a folder the
    // image file decoded once and kept. Null when the file cannot be read or decoded.
    std::shared_ptr<plat::Texture2D> UniformTexture();

    // Builds the map from the content registry's teams (AssetManager::instance).
    static void Init();
    static UniformList* GetUniformsFor(std::string_view teamName);
    // Despite the name, reads the built-in team assets, not files.
    static void loadUniformsFromFileSystem();
    // Applies a jersey-number colour text to a team's list; lines that name no single uniform
    // or hold a value that is not a number are logged and skipped.
    static void updateCustomUniformJerseyNumberColorsWithText(std::string_view teamText,
                                                              UniformList& uniforms);
    // The colour of one parsed line (name, R, G, B on 0..255, not clamped); nothing when a
    // value is not a number.
    static std::optional<plat::Color> createJerseyNumberColor(
        const std::vector<std::string_view>& colorValues);

    // Mod folders (nothing in the game starts these yet).
    static UniformList createTeamUniformList(const plat::Files& files, const std::string& teamDir);
    static void updateCustomUniformJerseyNumberColors(const plat::Files& files,
                                                      const std::string& teamDir,
                                                      UniformList& uniforms);

private:
    std::shared_ptr<plat::Texture2D> createTexture();

    ArtRef art_;
    const plat::Files* files_ = nullptr;  // for a uniform read from a folder
    std::shared_ptr<plat::Texture2D> texture_;
    bool textureTried_ = false;
};

}  // namespace kestrune
