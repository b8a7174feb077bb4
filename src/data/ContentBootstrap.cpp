#include "data/ContentBootstrap.h"

#include "data/AssetManager.h"
#include "data/AudioContent.h"
#include "data/AudioPool.h"
#include "data/ContentLoader.h"
#include "data/ProceduralArt.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamAssetManager.h"
#include "platform/core/Engine.h"

namespace kestrune {

plat::Result<int> ContentBootstrap::TeamIndex(int number) const {
    const TeamAssetManager* teams = object()->GetComponent<TeamAssetManager>();
    const size_t loaded = teams ? teams->teamAssets.size() : 0;
    const size_t listed = loaded + leftOutTeams.size();
    if (listed == 0) {
        std::string why;
        for (size_t i = 0; i < errors.size() && i < 3; ++i) why += (i ? "; " : "") + errors[i];
        return plat::Fail("no teams could be read" + (why.empty() ? "" : ": " + why));
    }
    if (number < 0 || static_cast<size_t>(number) >= listed)
        return plat::Fail("unknown team " + std::to_string(number) + " (teams are 0 to " +
                          std::to_string(listed - 1) + ")");
    int before = 0;
    for (const ContentLoader::LeftOutTeam& t : leftOutTeams) {
        if (t.number == static_cast<size_t>(number))
            return plat::Fail("team " + std::to_string(number) + " could not be loaded: " + t.error);
        if (t.number < static_cast<size_t>(number)) ++before;
    }
    return number - before;
}

ContentBootstrap* ContentBootstrap::Ensure(plat::Engine& engine, const std::string& contentRoot) {
    if (ContentBootstrap* existing = instance.get(); existing && &existing->engine() == &engine)
        return existing;

    const std::string root = contentRoot.empty() ? ContentLoader::ResolveRoot(engine.files)
                                                 : contentRoot;
    ContentLoader::Content content = ContentLoader::Load(engine.files, root);

    plat::Object* object = engine.CreateObject("Content Registry");
    object->KeepAcrossLoads();
    auto* boot = object->AddComponent<ContentBootstrap>();
    boot->contentRoot = root;
    boot->errors = std::move(content.errors);
    boot->leftOutTeams = std::move(content.leftOutTeams);
    boot->jerseyNumbers = ProceduralArt::JerseyNumbers();
    boot->faceSkins = ProceduralArt::FaceSkins(content.skinTones);
    boot->bodySkins = ProceduralArt::BodySkins(content.skinTones);
    instance = boot;

    auto* pool = object->AddComponent<AudioPool>();
    for (std::string& e : AudioContent::Load(engine.files, root, *pool,
                                             engine.headless() ? AudioContent::Decode::Lengths
                                                               : AudioContent::Decode::Samples))
        boot->errors.push_back(std::move(e));
    auto* teams = object->AddComponent<TeamAssetManager>();
    teams->teamAssets = std::move(content.teams);
    auto* stadiums = object->AddComponent<StadiumAssetManager>();
    stadiums->stadiumAssets = std::move(content.stadiums);
    auto* registry = object->AddComponent<AssetManager>();
    registry->teamAssetManager = teams;
    registry->stadiumAssetManager = stadiums;
    registry->audioPool = pool;
    // Named at once: inside a scene load the creation callbacks wait for the whole load,
    // and the builder itself may already read the registry.
    if (!AssetManager::instance) AssetManager::instance = registry;
    return boot;
}

}  // namespace kestrune
