/*
 * Builds the map from team names to uniforms and loads each uniform's picture when it is first
 * asked for. Init refills the map from the content registry, giving each uniform an art reference;
 * createTeamUniformList instead makes uniforms from the picture files of a folder, which carry a
 * file source. UniformTexture serves both kinds and caches the result. Number colours come from a
 * text that is matched to the uniforms by name, either from the registry or from a file in the
 * team's folder.
 */
#include "data/Uniform.h"

#include <cctype>

#include "data/AssetManager.h"
#include "data/ContentText.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

namespace kestrune {

namespace {

// Changes A to Z only, whatever the locale, so other bytes, such as those of UTF-8 letters, must
// match exactly.
std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The file name without its folder and without its last extension.
std::string NameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // Searched after the folder is cut off, so a dot in a folder name does not count:
    // "a.b/home.v2.png" gives "home.v2".
    const size_t dot = path.rfind('.');
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace

// Names that differ only in ASCII case count as one team. The first one added stays and the
// refused list is dropped.
bool TeamUniformMap::Add(std::string teamName, UniformList list) {
    if (Find(teamName)) return false;
    entries_.emplace_back(std::move(teamName), std::move(list));
    return true;
}

// The result points into the map, so it must not be kept past the next Init, which clears the
// entries.
UniformList* TeamUniformMap::Find(std::string_view teamName) {
    const std::string key = LowerAscii(teamName);
    for (auto& [name, list] : entries_)
        if (LowerAscii(name) == key) return &list;
    return nullptr;
}

const UniformList* TeamUniformMap::Find(std::string_view teamName) const {
    // Find modifies nothing, so one lookup can serve both overloads.
    return const_cast<TeamUniformMap*>(this)->Find(teamName);
}

// Keeps the entries' order and original spelling; TeamUniformSelector uses places in this list as
// team indices.
std::vector<std::string> TeamUniformMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

// Members are initialised in the order the class declares them, so UniformName has to be declared
// ahead of UniformFilePath: NameOf reads the parameter that the latter moves from.
Uniform::Uniform(std::string teamName, std::string uniformFilePath)
    : TeamName(std::move(teamName)),
      UniformName(NameOf(uniformFilePath)),
      UniformFilePath(std::move(uniformFilePath)) {}

// A delegating constructor cannot initialise members itself, hence the assignment in the body.
Uniform::Uniform(std::string teamName, std::string uniformFilePath, ArtRef art)
    : Uniform(std::move(teamName), std::move(uniformFilePath)) {
    art_ = std::move(art);
}

std::shared_ptr<plat::Texture2D> Uniform::UniformTexture() {
    if (texture_) return texture_;
    if (art_) {
        // Kept for later calls; a null result is asked for again next time.
        texture_ = art_->Texture();
        return texture_;
    }
    return createTexture();
}

std::shared_ptr<plat::Texture2D> Uniform::createTexture() {
    // A file that cannot be read is reported once, not on every dressing.
    if (textureTried_ || !files_) return texture_;
    // Set before the read, so each failure below uses up the one try and later calls return the
    // null texture_ without touching the file.
    textureTried_ = true;
    const std::optional<std::string> bytes = files_->ReadAll(UniformFilePath);
    if (!bytes) {
        plat::LogError("File not found: " + UniformFilePath);
        return nullptr;
    }
    auto texture = std::make_shared<plat::Texture2D>(1, 1);
    if (const auto loaded = texture->LoadImage(*bytes); !loaded) {
        plat::LogError("Uniform picture " + UniformFilePath + " cannot be read: " + loaded.error());
        return nullptr;
    }
    texture->name = UniformName;
    texture->Compress(true);
    texture->anisoLevel = 1;
    // Stored only once decoded, so a picture that fails is not cached.
    texture_ = std::move(texture);
    return texture_;
}

void Uniform::Init() { loadUniformsFromFileSystem(); }

UniformList* Uniform::GetUniformsFor(std::string_view teamName) {
    return teamUniformMap.Find(teamName);
}

void Uniform::loadUniformsFromFileSystem() {
    // Cleared before the registry check, so without a registry the map is empty and not left over
    // from an earlier load.
    teamUniformMap.clear();
    AssetManager* registry = AssetManager::instance.get();
    if (!registry || !registry->teamAssetManager) {
        plat::Log("Uniforms: no content registry, no team has a uniform");
        return;
    }
    const std::vector<TeamAsset>& teams = registry->teamAssetManager->teamAssets;
    teamUniformMap.reserve(teams.size());
    for (const TeamAsset& team : teams) {
        UniformList list;
        list.reserve(team.uniforms.size());
        // A null reference still gets an entry, with an empty name, so places in the list match
        // the asset's order.
        for (const ArtRef& art : team.uniforms)
            list.push_back(std::make_shared<Uniform>(team.teamName, art ? art->name() : "", art));
        // Must come before Add, which takes the list over.
        updateCustomUniformJerseyNumberColorsWithText(team.jerseyNumberTexturesText, list);
        if (!teamUniformMap.Add(team.teamName, std::move(list)))
            plat::Log("Uniforms: a second team named " + team.teamName + " was left out");
    }
}

std::optional<plat::Color> Uniform::createJerseyNumberColor(
    const std::vector<std::string_view>& colorValues) {
    // Field 0 is the uniform's name. Values of 255, 51 and 0 in the next three give 1.0, 0.2 and
    // 0.0, with alpha fixed at 1.
    if (colorValues.size() < 4) return std::nullopt;
    const std::optional<int> r = ContentText::ParseInt(colorValues[1]);
    const std::optional<int> g = ContentText::ParseInt(colorValues[2]);
    const std::optional<int> b = ContentText::ParseInt(colorValues[3]);
    if (!r || !g || !b) return std::nullopt;
    return plat::Color(static_cast<float>(*r) / 255.0f, static_cast<float>(*g) / 255.0f,
                       static_cast<float>(*b) / 255.0f, 1.0f);
}

void Uniform::updateCustomUniformJerseyNumberColorsWithText(std::string_view teamText,
                                                            UniformList& uniforms) {
    const std::vector<std::string_view> lines = ContentText::SplitLines(teamText);
    // The first two lines are skipped unread.
    for (size_t i = 2; i < lines.size(); ++i) {
        std::vector<std::string_view> parts = ContentText::SplitFields(lines[i]);
        if (parts.size() != 4) continue;
        for (std::string_view& p : parts) p = ContentText::TrimWhiteSpace(p);
        const std::string name(parts[0]);
        const std::string upper = ContentText::ToUpper(name);
        Uniform* match = nullptr;
        int matches = 0;
        // Counts the matches and does not stop at the first, because a name shared by two uniforms
        // is refused as ambiguous.
        for (const auto& u : uniforms)
            if (u && ContentText::ToUpper(u->UniformName) == upper) {
                match = u.get();
                ++matches;
            }
        const std::optional<plat::Color> color = createJerseyNumberColor(parts);
        if (matches != 1 || !color) {
            plat::Log("Failed to add number color for uniform: " + name);
            continue;
        }
        // A later line for the same uniform replaces this colour.
        match->JerseyNumberColor = *color;
    }
}

UniformList Uniform::createTeamUniformList(const plat::Files& files, const std::string& teamDir) {
    // Trailing separators have to go, or NameOf would find an empty last component.
    std::string dir = teamDir;
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    // The added dot is the one NameOf cuts off. "teams/F.C. North" keeps "F.C. North", where
    // otherwise "F.C" would be left.
    const std::string teamName = NameOf(dir + ".");  // the last component, dots kept
    UniformList list;
    for (const std::string& file : files.ListFiles(dir)) {
        const size_t dot = file.rfind('.');
        if (dot == std::string::npos) continue;
        // Includes the dot and folds case, so "HOME.PNG" is tested as ".png".
        const std::string ext = LowerAscii(std::string_view(file).substr(dot));
        bool valid = false;
        for (const std::string& e : ValidExtensions) valid = valid || ext == e;
        if (!valid) continue;
        auto u = std::make_shared<Uniform>(teamName, dir + "/" + file);
        // Only the address is kept and the picture is read later, so `files` must outlive these
        // uniforms.
        u->files_ = &files;
        list.push_back(std::move(u));
    }
    return list;
}

void Uniform::updateCustomUniformJerseyNumberColors(const plat::Files& files,
                                                    const std::string& teamDir,
                                                    UniformList& uniforms) {
    const std::string path = teamDir + "/" + NumberTexturesFileName;
    if (!files.Exists(path)) return;
    const std::optional<std::string> text = files.ReadAll(path);
    if (!text) return;
    std::string_view trimmed = *text;
    // The cast is needed because isspace is undefined for negative values other than EOF, which a
    // plain char can hold.
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.remove_suffix(1);
    updateCustomUniformJerseyNumberColorsWithText(trimmed, uniforms);
}

}  // namespace kestrune
