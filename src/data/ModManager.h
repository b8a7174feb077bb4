#pragma once
// The persistent mod root: it holds the uniform chooser and the (not started) mod loaders and
// survives scene loads. The first root created becomes `self`; a later one destroys its object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Result.h"

namespace kestrune::plat {
class Engine;
class Files;
}

namespace kestrune {

class AudioModManager;
class StadiumModManager;
class TeamModManager;
class TeamUniformSelector;

class ModManager : public plat::Component {
public:
    static inline plat::Ref<ModManager> self;
    inline static const std::string modPath = "/Mods/";
    // Written only by the mod loaders' initialisation.
    static inline std::string appPath;

    plat::Ref<AudioModManager> audioManager;
    plat::Ref<TeamModManager> teamManager;
    plat::Ref<StadiumModManager> stadiumManager;
    plat::Ref<TeamUniformSelector> uniformManager;
    // Team mod folder names.
    std::vector<std::string> folders;

    // The mod folders under the application folder (beside the executable); the mods centre
    // shows them before anything is loaded.
    static std::string ModsFolder(const std::string& app) { return app + modPath; }
    static std::string TeamModsFolder(const std::string& app) { return ModsFolder(app) + "Team Mods/"; }
    static std::string StadiumModsFolder(const std::string& app) { return ModsFolder(app) + "Stadium Mods/"; }
    static std::string AudioModsFolder(const std::string& app) { return ModsFolder(app) + "Audio/"; }
    static std::string AppFolder(const plat::Files& files);

    // The mod loaders' start, run only when a caller asks (the game starts with its built-in
    // content): lists the team and stadium mod folders, hands each loader its folder and puts
    // the audio mods into the clip store. The first failure ends it with the reason; what was
    // stored before stays. Defined with the loaders (src/mods).
    plat::Status Init();
    // Lists the team mod folders into `folders`; a missing folder fails and keeps the list.
    plat::Status CreateTeamFolders();
    // Through the live root's audio loader.
    static plat::Status ParseAll();
    static plat::Status SaveAll();

    void OnCreate() override;

    // The first character upper-cased (ASCII), the rest unchanged; empty stays empty.
    static std::string ToTitleCase(std::string_view s);

    // Builds a mod root object with its uniform chooser, as a scene places it; the scene wires
    // the loaders (AddModLoaders, src/mods).
    static ModManager* Create(plat::Engine& engine);
};

}  // namespace kestrune
