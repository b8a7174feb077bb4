#pragma once
// The persistent mod root: it holds the uniform chooser and the (not started) mod loaders and
// survives scene loads. The first root created becomes `self`; a later one destroys its object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune::plat {
class Engine;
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

    void OnCreate() override;

    // The first character upper-cased (ASCII), the rest unchanged; empty stays empty.
    static std::string ToTitleCase(std::string_view s);

    // Builds a mod root object with its chooser and loaders wired, as a scene places it.
    static ModManager* Create(plat::Engine& engine);
};

}  // namespace kestrune
