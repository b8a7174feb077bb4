#pragma once
// One team side's sideline extras (scene data). It has no behaviour: the players manager holds
// the home and the away sideline and dresses their players through each one's uniManager.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "match/players/SidelinePlayer.h"

namespace kestrune {

class SidelineManager : public plat::Component {
public:
    std::vector<plat::Ref<SidelinePlayer>> players;
};

}  // namespace kestrune
