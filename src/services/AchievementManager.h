#pragma once
// The game's sixteen achievements, kept as earned flags in the stored settings ("a" + number)
// and, where the platform has a game store, as the store's achievements ("a001" .. "a016").
// One manager lives for the whole run: the first claims `am` and survives scene loads; later
// copies destroy themselves. Nothing is recorded in a player-against-player match.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AchievementStore.h"

namespace kestrune {

class AchievementManager : public plat::Component {
public:
    static inline plat::Ref<AchievementManager> am;

    int numOfAch = 14;  // keys written as "not earned" by the first start
    plat::Ref<plat::AchievementStore> store;

    void OnCreate() override;
    void OnStart() override;

    void EarnAchievement(int i);
    void LoadAchievements();
    // Forgets only "a1", so the next start writes the first keys again.
    void DeleteAllAchievements();
    void ClearAchievements() { DeleteAllAchievements(); }

    static std::string StoreName(int i);
};

}  // namespace kestrune
