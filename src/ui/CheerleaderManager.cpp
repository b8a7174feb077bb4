#include "ui/CheerleaderManager.h"

#include "platform/core/Engine.h"

namespace kestrune {

void CheerleaderManager::OnStart() {
    plat::Random& random = engine().Presentation();
    for (const plat::Ref<Cheerleader>& c : cheerleaders) {
        // An empty hair list leaves her hair as the scene made it.
        if (!c || !c->hairRenderer || hair.empty()) continue;
        c->hairRenderer->SetSharedMaterial(hair[random.Range(0, static_cast<int>(hair.size()))]);
    }
    StartRoutine(CheckForAction());
}

plat::Routine CheerleaderManager::CheckForAction() {
    co_await plat::WaitGame(kCheerDelay);
    plat::Random& random = engine().Presentation();
    if (random.Range(0, 100) < kCheerChance) DoAction(random.Range(0, kActionCount));
}

void CheerleaderManager::DoAction(int a) {
    // Each routine belongs to its cheerleader, so it ends with her.
    for (const plat::Ref<Cheerleader>& c : cheerleaders)
        if (Cheerleader* cheerleader = c.get()) cheerleader->StartRoutine(cheerleader->StartActionDelay(a));
}

}  // namespace kestrune
