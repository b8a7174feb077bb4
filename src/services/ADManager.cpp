#include "services/ADManager.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/services/Services.h"

namespace kestrune {

void ADManager::OnCreate() { plat::ClaimNewest(instance, this); }

void ADManager::ShowAd(Completion complete) {
    if (!complete) return;
    if (pending_ || !engine().Use<plat::Services>().adverts().IsReady()) {
        complete(true);
        return;
    }
    pending_ = std::move(complete);
    StartRoutine(Break());
}

void ADManager::Finish() {
    if (!pending_) return;
    Completion done = std::move(pending_);
    pending_ = nullptr;
    done(true);
}

plat::Routine ADManager::Break() {
    if (AdvertBreakVoice* a = voice.get()) a->PlayBeforeCommercial();
    co_await plat::WaitGame(2.0);
    engine().Use<plat::Services>().adverts().Show([](plat::AdvertResult) {});
    co_await plat::EndOfFrame();
    if (AdvertBreakVoice* a = voice.get()) a->PlayAfterCommercial();
    co_await plat::WaitGame(2.0);
    Finish();
}

// A break cut short (the object hidden or destroyed) still tells the match it is over, or the
// match would wait for ever.
void ADManager::OnDisable() { Finish(); }

}  // namespace kestrune
