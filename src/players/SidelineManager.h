#pragma once
// One team's sideline extras: the figures standing along the touchline in the team's uniform.
// Team creation dresses them; everything else about them belongs to the match's presentation.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class UniformManager;

class SidelinePlayer : public plat::Component {
public:
    plat::Ref<UniformManager> uniManager;
};

class SidelineManager : public plat::Component {
public:
    std::vector<plat::Ref<SidelinePlayer>> players;
};

}  // namespace kestrune
