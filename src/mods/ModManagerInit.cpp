// The mod root's start and its audio passes; the root itself (data/ModManager) knows the
// loaders only by name.
#include "data/AssetManager.h"
#include "data/ModManager.h"
#include "mods/AudioModManager.h"
#include "mods/ModLoaders.h"
#include "mods/StadiumModManager.h"
#include "mods/TeamModManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FileTree.h"
#include "platform/core/Object.h"

namespace kestrune {

// Fills only the empty loader slots, so a second call adds nothing. The clip store is handed over
// only to an audio loader made here, and only if the AssetManager exists by then; a loader already
// present keeps the store it has.
void AddModLoaders(ModManager& root) {
    plat::Object* object = root.object();
    if (!root.audioManager) {
        root.audioManager = object->AddComponent<AudioModManager>();
        if (AssetManager::instance) root.audioManager->audioPool = AssetManager::instance->audioPool;
    }
    if (!root.teamManager) root.teamManager = object->AddComponent<TeamModManager>();
    if (!root.stadiumManager) root.stadiumManager = object->AddComponent<StadiumModManager>();
}

plat::Status ModManager::CreateTeamFolders() {
    const std::string teamMods = TeamModsFolder(appPath);
    auto listed = plat::FileTree(teamMods).ListFolders(teamMods);
    if (!listed) return plat::Fail(listed.error());
    // Replaced only after the listing succeeded; on failure the old names stay.
    folders = std::move(*listed);
    return plat::Ok();
}

// The order matters: each mod path is derived from appPath, the audio loader needs its path before
// its Init, and parsing comes before saving. The first failure ends the start and leaves the
// earlier steps done.
plat::Status ModManager::Init() {
    if (!self || !self->audioManager || !teamManager || !stadiumManager)
        return plat::Fail("The mod root has no loaders");
    const std::string app = AppFolder(engine().files);
    if (app.empty()) return plat::Fail("No application folder");
    appPath = app;
    if (plat::Status s = CreateTeamFolders(); !s) return s;
    self->audioManager->Path(AudioModsFolder(appPath));
    if (plat::Status s = self->audioManager->Init(); !s) return s;
    teamManager->Path(TeamModsFolder(appPath));
    // Unlike the team loader's Path, this one also lists the folders, so it can fail.
    if (plat::Status s = stadiumManager->Path(StadiumModsFolder(appPath)); !s) return s;
    if (plat::Status s = ParseAll(); !s) return s;
    return SaveAll();
}

plat::Status ModManager::ParseAll() {
    if (!self || !self->audioManager) return plat::Fail("No audio mod loader");
    return self->audioManager->ParseAll();
}

plat::Status ModManager::SaveAll() {
    if (!self || !self->audioManager) return plat::Fail("No audio mod loader");
    return self->audioManager->SaveAll();
}

}  // namespace kestrune
