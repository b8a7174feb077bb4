#include "data/StadiumManager.h"

#include "platform/core/Singleton.h"

namespace kestrune {

// Not kept across loads: the next match scene's copy takes over.
void StadiumManager::OnCreate() { plat::ClaimNewest(instance, this); }

}  // namespace kestrune
