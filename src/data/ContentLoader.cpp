#include "data/ContentLoader.h"

#include <cstdlib>
#include <optional>
#include <set>

#include "data/ContentText.h"
#include "data/ProceduralArt.h"
#include "data/StadiumArtRecipe.h"
#include "data/TeamArtRecipe.h"
#include "data/TeamAssetManager.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

class Reader {
public:
    Reader(const plat::Files& files, const std::string& root, std::vector<std::string>& errors)
        : files_(files), root_(root), errors_(errors) {}

    std::optional<std::string> Read(const std::string& relative) {
        const std::string path = root_ + "/" + relative;
        std::optional<std::string> text = files_.ReadAll(path);
        if (!text) Fail("File not found: " + path);
        return text;
    }
    void Fail(const std::string& message) {
        plat::Log(message);
        errors_.push_back(message);
    }
    // The non-empty, trimmed lines of a list file.
    std::vector<std::string> List(const std::string& relative) {
        std::vector<std::string> names;
        if (std::optional<std::string> text = Read(relative))
            for (std::string_view line : ContentText::SplitLines(*text))
                if (std::string_view name = ContentText::TrimWhiteSpace(line); !name.empty())
                    names.emplace_back(name);
        return names;
    }

private:
    const plat::Files& files_;
    const std::string& root_;
    std::vector<std::string>& errors_;
};

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void LoadTeams(Reader& in, std::vector<TeamAsset>& teams) {
    std::set<std::string> seen;
    for (const std::string& key : in.List(ContentLoader::kTeamList)) {
        const std::string what = "Team \"" + key + "\" left out: ";
        // The key names the team's folder and its uniforms' pictures, and keys the
        // case-blind uniform map.
        if (key.find_first_of("./\\*") != std::string::npos) {
            in.Fail(what + "a team key may not hold '.', '/', '\\' or '*'");
            continue;
        }
        if (!seen.insert(LowerAscii(key)).second) {
            in.Fail(what + "another team has the same key ignoring case");
            continue;
        }
        const std::string folder = "teams/" + key + "/";
        const auto nameText = in.Read(folder + ContentLoader::kTeamNameFile);
        const auto roster = in.Read(folder + ContentLoader::kRosterFile);
        const auto colours = in.Read(folder + ContentLoader::kNumberColourFile);
        const auto art = in.Read(folder + TeamArtRecipe::kFileName);
        if (!nameText || !roster || !colours || !art) continue;

        std::string nickname, abbrev, error;
        error = TeamAssetManager::ParseTeamNameLine(*nameText, 1, nickname);
        if (error.empty()) error = TeamAssetManager::ParseTeamNameLine(*nameText, 2, abbrev);
        TeamArtRecipe recipe;
        if (error.empty()) error = TeamArtRecipe::Parse(*art, recipe);
        if (!error.empty()) {
            in.Fail(what + error);
            continue;
        }
        TeamAsset team;
        team.teamName = key;
        team.jerseyNumberTexturesText = *colours;
        team.rosterText = *roster;
        team.teamNameText = *nameText;
        ProceduralArt::DressTeam(team, recipe, key, nickname, abbrev);
        teams.push_back(std::move(team));
    }
}

void LoadStadiums(Reader& in, std::vector<StadiumAsset>& stadiums) {
    for (const std::string& key : in.List(ContentLoader::kStadiumList)) {
        const std::string folder = "stadiums/" + key + "/";
        const auto name = in.Read(folder + ContentLoader::kStadiumNameFile);
        const auto art = in.Read(folder + StadiumArtRecipe::kFileName);
        if (!name || !art) continue;
        StadiumArtRecipe recipe;
        if (const std::string error = StadiumArtRecipe::Parse(*art, recipe); !error.empty()) {
            in.Fail("Stadium \"" + key + "\" left out: " + error);
            continue;
        }
        StadiumAsset stadium;
        stadium.stadiumNameText = *name;
        ProceduralArt::DressStadium(stadium, recipe, key);
        stadiums.push_back(std::move(stadium));
    }
}

void LoadSkinTones(Reader& in, std::vector<Rgb>& tones) {
    const std::optional<std::string> text = in.Read(ContentLoader::kSkinTones);
    if (!text) return;
    for (const ContentText::Record& r : ContentText::Records(*text)) {
        const std::vector<std::string_view>& f = r.fields;
        const std::optional<Rgb> c =
            f.size() == 4 ? ContentText::ParseRgb(f[1], f[2], f[3]) : std::nullopt;
        if (!c) {
            in.Fail(std::string(ContentLoader::kSkinTones) + " line " + std::to_string(r.line) +
                    " left out: expected Name*R*G*B");
            continue;
        }
        tones.push_back(*c);
    }
}

}  // namespace

std::string ContentLoader::ResolveRoot(const plat::Files& files) {
    if (const char* dir = std::getenv("KESTRUNE_CONTENT_DIR"); dir && *dir) return dir;
#ifdef KESTRUNE_SOURCE_DIR
    const std::string source = std::string(KESTRUNE_SOURCE_DIR) + "/content";
    if (files.IsDirectory(source)) return source;
#endif
    return files.applicationPath() + "/content";
}

ContentLoader::Content ContentLoader::Load(const plat::Files& files, const std::string& root) {
    Content content;
    Reader in(files, root, content.errors);
    LoadTeams(in, content.teams);
    LoadStadiums(in, content.stadiums);
    LoadSkinTones(in, content.skinTones);
    return content;
}

}  // namespace kestrune
