/*
 * Records earned achievements in the settings and passes them on to the platform's store when
 * there is one. OnCreate claims the single instance and prepares the flags, and OnStart then looks
 * up the store.
 */
#include "services/AchievementManager.h"

#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/core/NumberText.h"

namespace kestrune {

void AchievementManager::OnCreate() {
    if (!plat::ClaimFirst(am, this)) return;
    object()->KeepAcrossLoads();
    LoadAchievements();
}

void AchievementManager::OnStart() {
    if (am != this) return;
    store = plat::AchievementStore::Find(engine());
}

void AchievementManager::LoadAchievements() {
    plat::Settings& settings = engine().settings;
    // "a1" stands for the whole set: while it exists, no flag is reset to 0.
    if (settings.HasKey("a1")) return;
    for (int n = 1; n <= numOfAch; ++n) settings.SetInt(TextAndNumber("a", n), 0);
    settings.Save();
}

void AchievementManager::DeleteAllAchievements() {
    engine().settings.DeleteKey("a1");
    engine().settings.Save();
}

// Pads to three digits: 9 gives "a009" and 10 gives "a010".
std::string AchievementManager::StoreName(int i) { return TextAndNumber(i < 10 ? "a00" : "a0", i); }

void AchievementManager::EarnAchievement(int i) {
    if (PersistentData::pd && PersistentData::pd->quickMatchType == QuickMatchType::PlayerVsPlayer) return;
    plat::Settings& settings = engine().settings;
    settings.SetInt(TextAndNumber("a", i), 1);
    // Saved at once: an achievement earned just before a crash is not lost.
    settings.Save();
    // With no store found, the flag saved above is the only record.
    if (store) store->SetAchievement(StoreName(i));
    if (engine().log.heard()) engine().log.Write(TextAndNumber("Earning Achievement: ", i));
}

}  // namespace kestrune
