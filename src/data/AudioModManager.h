#pragma once
// A mod loader. The game does not start the mod loaders yet; the mod root only refers to it.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kestrune {

class AudioModManager : public plat::Component {
public:
};

}  // namespace kestrune
