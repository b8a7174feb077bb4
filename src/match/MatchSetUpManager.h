#pragma once
// Dresses the match scene for the chosen time of day and weather: loads the day or night
// lighting scene on top of it, makes it the active scene, and sets its sky, the rain or snow
// effect and the fog. The first instance registers; a later one destroys its own object.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace kestrune::plat {
class Object;
}

namespace kestrune {

class MatchManager;
class PlayersManager;

class MatchSetUpManager : public plat::Component {
public:
    static inline plat::Ref<MatchSetUpManager> instance;
    // Frames the lighting scene may take to become active before the dressing gives up.
    static constexpr int kActivationFrames = 300;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<PlayersManager> playersManager;
    std::shared_ptr<plat::Material> dayClearSky1, dayClearSky2, dayOvercastSky, nightClearSky,
        nightOvercastSky;
    plat::Ref<plat::Object> rainFX;
    plat::Ref<plat::Object> snowFX;
    std::string dayScene = "Day Lighting";
    std::string nightScene = "Night Lighting";

    // The lighting scene for a time of day and weather; empty for values out of range.
    static std::string LightingSceneFor(int timeOfDay, int weather, const std::string& day,
                                        const std::string& night);

    void OnCreate() override;
    void OnStart() override;
    void CreateUserTeam();
    void CreateCompTeam();
    // Sky, effect and fog for the time of day and weather, into the active scene's settings.
    void SetSkyAndWeather(int timeOfDay, int weather);

    // The routine has finished dressing (or given up).
    bool dressed = false;

private:
    plat::Routine ActivateLighting(std::string scene);
};

}  // namespace kestrune
