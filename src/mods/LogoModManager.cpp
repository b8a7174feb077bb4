/*
 * Loads helmet pictures, cities and names for the team folders, with each result following the
 * folder order. The loaders share one capped folder list, and the two text loaders differ only in
 * the line they take from each team's text file.
 */
#include "mods/LogoModManager.h"

#include <algorithm>
#include <string_view>

#include "data/ModManager.h"
#include "mods/ModFiles.h"
#include "mods/TeamModManager.h"
#include "platform/core/Files.h"

namespace kestrune {

// A path set in logoPath wins; otherwise the standard team mods folder is used.
std::string LogoModManager::Folder() const {
    return logoPath.empty() ? ModManager::TeamModsFolder(ModManager::appPath) : logoPath;
}

plat::Result<std::vector<std::string>> LogoModManager::Folders() const {
    auto folders = ModFiles::TeamFolders();
    if (!folders) return plat::Fail(folders.error());
    // Resizing only when the list is too long matters, since an unconditional resize would pad a
    // short list with empty names.
    if (folders->size() > static_cast<size_t>(kTeams)) folders->resize(kTeams);
    return folders;
}

plat::Result<std::vector<std::shared_ptr<plat::Sprite>>> LogoModManager::LoadHelmetGraphics() const {
    auto folders = Folders();
    if (!folders) return plat::Fail(folders.error());
    return ModFiles::LoadSprites(plat::FileTree(Folder()), *folders, TeamModManager::kHelmetFile,
                                 TeamModManager::kHelmetWidth, TeamModManager::kHelmetHeight);
}

plat::Result<std::vector<std::string>> LogoModManager::LoadLine(size_t line) const {
    auto folders = Folders();
    if (!folders) return plat::Fail(folders.error());
    const std::string root = Folder();
    const plat::FileTree tree(root);
    std::vector<std::string> out;
    // One failing team fails the whole call, so a returned list has an entry for every folder.
    for (size_t i = 0; i < folders->size(); ++i) {
        auto path = ModFiles::FolderFile(root, *folders, static_cast<int>(i), TeamModManager::kTeamNameFile);
        if (!path) return plat::Fail(path.error());
        auto text = ModFiles::ReadText(tree, *path);
        if (!text) return plat::Fail(text.error());
        std::string_view rest = *text;
        for (size_t n = 0; n < line; ++n) {
            const size_t feed = rest.find('\n');
            if (feed == std::string_view::npos)
                return plat::Fail(plat::Excerpt(*path, 300) + " has no line " + std::to_string(line + 1));
            rest.remove_prefix(feed + 1);
        }
        // Without a further line feed, find gives npos and substr takes the rest.
        out.emplace_back(rest.substr(0, rest.find('\n')));
    }
    return out;
}

plat::Result<std::vector<std::string>> LogoModManager::LoadTeamCities() const { return LoadLine(0); }

plat::Result<std::vector<std::string>> LogoModManager::LoadTeamNames() const { return LoadLine(1); }

}  // namespace kestrune
