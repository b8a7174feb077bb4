#pragma once
// Puts the built-in content registry into an engine before any scene's own objects: one
// object, kept across loads, holding the AssetManager with its team list, stadium list and
// clip pool, filled from the content folder. Scene builders and tests call Ensure first, so
// any scene can be loaded on its own. It also holds the players' shared art (the 99 jersey
// numbers and the skin materials) for the match scene to wire.
#include <string>
#include <vector>

#include "data/ArtImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune::plat {
class Engine;
}

namespace kestrune {

class ContentBootstrap : public plat::Component {
public:
    static inline plat::Ref<ContentBootstrap> instance;

    std::string contentRoot;
    // What could not be loaded; empty when the whole content folder was read.
    std::vector<std::string> errors;
    // Entry k shows the number k + 1.
    std::vector<ArtRef> jerseyNumbers;
    // Indexed by roster skin value - 1.
    std::vector<ArtRef> faceSkins;
    std::vector<ArtRef> bodySkins;

    // The registry of `engine`, created and filled on the first call; later calls return it.
    // `contentRoot` empty: the built-in folder (ContentLoader::ResolveRoot), read once per
    // process and shared by every engine; a folder given is read each time.
    static ContentBootstrap* Ensure(plat::Engine& engine, const std::string& contentRoot = "");
};

}  // namespace kestrune
