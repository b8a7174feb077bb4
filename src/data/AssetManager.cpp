#include "data/AssetManager.h"

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

namespace kestrune {

void AssetManager::OnCreate() {
    // The bootstrap may already have named this copy, so that scene builders see the
    // registry before the creation callbacks of their load have run.
    if (plat::ClaimFirstKeepIdle(instance, this)) object()->KeepAcrossLoads();
    if (!audioPool) audioPool = GetComponent<AudioPool>();
}

}  // namespace kestrune
