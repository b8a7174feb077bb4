#pragma once
// The built-in content registry: the team list, the stadium list and the clip pool. The first
// copy becomes `instance` and lives for the whole run; a later copy stays idle.
#include "data/AudioPool.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamAssetManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class AssetManager : public plat::Component {
public:
    static inline plat::Ref<AssetManager> instance;

    plat::Ref<TeamAssetManager> teamAssetManager;
    plat::Ref<StadiumAssetManager> stadiumAssetManager;
    // When not wired, the pool on this component's own object.
    plat::Ref<AudioPool> audioPool;

    void OnCreate() override;
    AudioPool* GetAudioPool() const { return audioPool.get(); }
};

}  // namespace kestrune
