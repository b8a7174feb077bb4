#include "data/ModManager.h"

#include "data/TeamUniformSelector.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Singleton.h"

namespace kestrune {

void ModManager::OnCreate() {
    if (!plat::ClaimFirst(self, this)) return;
    object()->KeepAcrossLoads();
}

std::string ModManager::ToTitleCase(std::string_view s) {
    std::string out(s);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

ModManager* ModManager::Create(plat::Engine& engine) {
    plat::Object* root = engine.CreateObject("ModManager");
    auto* mods = root->AddComponent<ModManager>();
    mods->uniformManager = root->AddComponent<TeamUniformSelector>();
    return mods;
}

std::string ModManager::AppFolder(const plat::Files& files) {
    // The folder beside the executable plays the part of the one holding the application's
    // data folder.
    return files.applicationPath();
}

}  // namespace kestrune
