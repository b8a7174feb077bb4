#pragma once
// Reads the helmets, cities and team names of up to 32 team mod folders at once. Folder i is
// entry i of the mod root's team mod folder names, under `logoPath` (the team path until Path
// names another).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FileTree.h"
#include "platform/core/Result.h"
#include "platform/render/Sprite.h"

namespace kestrune {

class LogoModManager : public plat::Component {
public:
    static constexpr int kTeams = 32;

    void Init() {}
    void Path(std::string p) { logoPath = std::move(p); }

    // One entry per team mod folder, at most kTeams.
    plat::Result<std::vector<std::shared_ptr<plat::Sprite>>> LoadHelmetGraphics() const;
    // Line 0 (cities) or line 1 (names) of each "team name.txt", as written: a carriage return
    // before the line feed stays.
    plat::Result<std::vector<std::string>> LoadTeamCities() const;
    plat::Result<std::vector<std::string>> LoadTeamNames() const;

private:
    std::string Folder() const;
    plat::Result<std::vector<std::string>> Folders() const;
    plat::Result<std::vector<std::string>> LoadLine(size_t line) const;

    std::string logoPath;
};

}  // namespace kestrune
