#include "data/PersistentData.h"

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"

namespace kestrune {

void PersistentData::OnCreate() {
    // The first record and its values survive; a later copy goes with its whole object.
    const bool first = !pd;
    if (!plat::ClaimFirst(pd, this) || !first) return;
    object()->KeepAcrossLoads();
    simulateWeek = false;
    plat::Settings& settings = engine().settings;
    musicOn = !settings.HasKey("musicOn") || settings.GetInt("musicOn") == 1;
}

}  // namespace kestrune
