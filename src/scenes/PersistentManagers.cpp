/*
 * Sets up the managers that outlive a scene by testing each one's static handle and creating it
 * only where that handle is empty. Order matters here: the content is made ready first, and the
 * depth chart exists before the plays that bind to it.
 */
#include "scenes/PersistentManagers.h"

#include "data/ContentBootstrap.h"
#include "data/DepthChart.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/SavedGameManager.h"
#include "input/UserManager.h"
#include "mods/ModLoaders.h"
#include "platform/core/Engine.h"
#include "services/AchievementManager.h"

namespace kestrune {

void PersistentManagers::Ensure(plat::Engine& engine) {
    ContentBootstrap::Ensure(engine);
    if (!PersistentData::pd) engine.CreateObject("PersistentData")->AddComponent<PersistentData>();
    // The loaders are added only in the call that creates the manager, so a later scene's Ensure
    // does not add them a second time.
    if (!ModManager::self) AddModLoaders(*ModManager::Create(engine));
    // The play library's layouts bind the depth chart's arrays: the chart comes first.
    if (!DepthChart::self) engine.CreateObject("DepthChart")->AddComponent<DepthChart>();
    if (!Plays::self) engine.CreateObject("Plays")->AddComponent<Plays>();
    if (!AchievementManager::am) engine.CreateObject("AchievementManager")->AddComponent<AchievementManager>();
    if (!UserManager::instance) engine.CreateObject("UserManager")->AddComponent<UserManager>();
    if (!SavedGameManager::self) engine.CreateObject("SavedGameManager")->AddComponent<SavedGameManager>();
}

}  // namespace kestrune
