#include "data/PersistentData.h"

#include "platform/core/Engine.h"

namespace kestrune {

void PersistentData::OnCreate() {
    if (!pd) {
        object()->KeepAcrossLoads();
        simulateWeek = false;
        plat::Settings& settings = engine().settings;
        musicOn = !settings.HasKey("musicOn") || settings.GetInt("musicOn") == 1;
        pd = this;
    } else if (pd != this) {
        // The first record and its values survive; this copy goes with its whole object.
        engine().Destroy(object());
    }
}

}  // namespace kestrune
