#include "season/SeasonHandOver.h"

#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "season/FranchiseManager.h"

namespace kestrune {

void FoldReturnedMatch(plat::Engine& engine) {
    PersistentData* pd = PersistentData::pd.get();
    if (!pd || pd->gameType != GameType::SeasonMode || (!pd->simulateWeek && !pd->watchingNonUserMatch)) return;
    // The live manager when the season screens are up; else one for the fold alone.
    if (FranchiseManager* live = FranchiseManager::self.get()) {
        (void)live->Init();
        return;
    }
    plat::Object* o = engine.CreateObject("SeasonFold");
    auto* fm = o->AddComponent<FranchiseManager>();
    (void)fm->Init();
    engine.Destroy(o);
}

}  // namespace kestrune
