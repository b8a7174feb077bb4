/*
 * Picks a lighting scene from the stored time of day and weather, loads it additively and starts a
 * routine that polls until the scene can be made active. Only then are sky and weather set,
 * because they go into the active scene's settings. Separately, it passes the match manager's two
 * team indices to the players manager; those calls do nothing until OnStart has fetched both
 * references.
 */
#include "match/MatchSetUpManager.h"

#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/render/RenderSystem.h"
#include "match/players/PlayersManager.h"
#include "platform/core/NumberText.h"

namespace kestrune {

// Only a clear day gets the day scene: time 0 with weather 0 returns day, time 0 with weather 2
// returns night. An empty result makes OnCreate load nothing.
std::string MatchSetUpManager::LightingSceneFor(int timeOfDay, int weather, const std::string& day,
                                                const std::string& night) {
    if (weather < 0 || weather > 3) return "";
    if (timeOfDay == 1) return night;
    if (timeOfDay == 0) return weather == 0 ? day : night;
    return "";
}

void MatchSetUpManager::OnCreate() {
    // A later instance stops here, so the lighting scene is not loaded twice.
    if (!plat::ClaimFirst(instance, this)) return;
    const PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    const std::string scene = LightingSceneFor(pd->timeOfDay, pd->weather, dayScene, nightScene);
    if (scene.empty()) return;
    engine().LoadScene(scene, plat::LoadMode::Additive);
    StartRoutine(ActivateLighting(scene));
}

void MatchSetUpManager::OnStart() {
    matchManager = MatchManager::instance;
    playersManager = PlayersManager::instance;
}

void MatchSetUpManager::CreateUserTeam() {
    if (playersManager && matchManager) playersManager->CreateTeamPlayers(1, matchManager->userTeamIndex);
}

void MatchSetUpManager::CreateCompTeam() {
    if (playersManager && matchManager) playersManager->CreateTeamPlayers(2, matchManager->compTeamIndex);
}

plat::Routine MatchSetUpManager::ActivateLighting(std::string scene) {
    co_await plat::EndOfFrame();
    // A scene that never loads (not registered, or unloaded again) must not be polled for ever.
    int frames = 0;
    while (!engine().SetActiveScene(scene)) {
        // The count rises before the test, so 300 failed tries each wait a frame and the 301st
        // gives up.
        if (++frames > kActivationFrames) {
            engine().log.Write("Lighting scene \"" + scene + "\" did not load; the match keeps its own sky");
            dressed = true;
            co_return;
        }
        co_await plat::NextFrame();
    }
    const PersistentData* pd = PersistentData::pd.get();
    if (pd) SetSkyAndWeather(pd->timeOfDay, pd->weather);
    dressed = true;
}

void MatchSetUpManager::SetSkyAndWeather(int timeOfDay, int weather) {
    if ((timeOfDay != 0 && timeOfDay != 1) || weather < 0 || weather > 3) return;
    plat::RenderSettings& s = engine().Use<plat::RenderSystem>().sceneSettings();
    const bool day = timeOfDay == 0;
    if (day && weather == 0) {
        s.skybox = engine().Presentation().Range(0, 2) == 0 ? dayClearSky1 : dayClearSky2;
        return;
    }
    if (!day && weather == 0) {
        s.skybox = nightClearSky;
        return;
    }
    s.skybox = day ? dayOvercastSky : nightOvercastSky;
    // Weather 3 keeps the overcast sky without effect or fog. Fog is set even when the effect
    // object is missing.
    if (weather == 1 || weather == 2) {
        plat::Object* fx = (weather == 1 ? rainFX : snowFX).get();
        if (fx) fx->SetActive(true);
        s.fog = true;
    }
}

}  // namespace kestrune
