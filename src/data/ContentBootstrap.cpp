#include "data/ContentBootstrap.h"

#include <memory>

#include "data/AssetManager.h"
#include "data/AudioContent.h"
#include "data/AudioPool.h"
#include "data/ContentLoader.h"
#include "data/ProceduralArt.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamAssetManager.h"
#include "platform/core/Engine.h"

namespace kestrune {

namespace {

// Everything one reading of a content folder gives, before it is put into an engine.
struct ReadContent {
    std::string root;
    ContentLoader::Content content;
    AudioPool clips;
    std::vector<ArtRef> jerseyNumbers;
    std::vector<ArtRef> faceSkins;
    std::vector<ArtRef> bodySkins;
};

std::unique_ptr<ReadContent> Read(const plat::Files& files, const std::string& root, AudioContent::Decode mode) {
    auto read = std::make_unique<ReadContent>();
    read->root = root;
    read->content = ContentLoader::Load(files, root);
    for (std::string& e : AudioContent::Load(files, root, read->clips, mode))
        read->content.errors.push_back(std::move(e));
    read->jerseyNumbers = ProceduralArt::JerseyNumbers();
    read->faceSkins = ProceduralArt::FaceSkins(read->content.skinTones);
    read->bodySkins = ProceduralArt::BodySkins(read->content.skinTones);
    return read;
}

// The built-in folder is read once per process and per decoding, and every engine gets a copy
// of the lists (the clips and the art are shared): it changes only with a new build, and a
// league run plays thousands of matches in one process. A folder named by the caller is read
// every time, as a test that writes one expects.
// `readNow`: whether this call read it (and so logged what was left out).
const ReadContent& BuiltIn(const plat::Files& files, AudioContent::Decode mode, bool& readNow) {
    static std::unique_ptr<ReadContent> cache[2];
    std::unique_ptr<ReadContent>& slot = cache[mode == AudioContent::Decode::Lengths ? 0 : 1];
    const std::string root = ContentLoader::ResolveRoot(files);
    readNow = !slot || slot->root != root;
    if (readNow) slot = Read(files, root, mode);
    return *slot;
}

}  // namespace

ContentBootstrap* ContentBootstrap::Ensure(plat::Engine& engine, const std::string& contentRoot) {
    if (ContentBootstrap* existing = instance.get(); existing && &existing->engine() == &engine)
        return existing;

    const AudioContent::Decode mode =
        engine.headless() ? AudioContent::Decode::Lengths : AudioContent::Decode::Samples;
    std::unique_ptr<ReadContent> own;
    if (!contentRoot.empty()) own = Read(engine.files, contentRoot, mode);
    bool readNow = true;
    const ReadContent& read = own ? *own : BuiltIn(engine.files, mode, readNow);
    // This engine's log tells what was left out, as if it had read the folder itself.
    if (!readNow)
        for (const std::string& e : read.content.errors) plat::Log(e);

    plat::Object* object = engine.CreateObject("Content Registry");
    object->KeepAcrossLoads();
    auto* boot = object->AddComponent<ContentBootstrap>();
    boot->contentRoot = read.root;
    boot->errors = read.content.errors;
    boot->jerseyNumbers = read.jerseyNumbers;
    boot->faceSkins = read.faceSkins;
    boot->bodySkins = read.bodySkins;
    instance = boot;

    auto* pool = object->AddComponent<AudioPool>();
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const auto list = AudioPool::Lists()[i].list;
        pool->*list = read.clips.*list;
    }
    auto* teams = object->AddComponent<TeamAssetManager>();
    teams->teamAssets = read.content.teams;
    auto* stadiums = object->AddComponent<StadiumAssetManager>();
    stadiums->stadiumAssets = read.content.stadiums;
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
