#pragma once
// A mod loader. The game does not start the mod loaders yet; the mod root only refers to it.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kestrune {

class StadiumModManager : public plat::Component {
public:
    // Stadium mod folder names (set when the mod root is built; filled from disk only by the
    // loader). The season mode counts stadiums by it.
    std::vector<std::string> folders;
};

}  // namespace kestrune
