#include "services/ADManager.h"

#include <utility>

#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/services/Services.h"
#include "ui/AnnouncerScript.h"

namespace kestrune {

namespace {

AnnouncerScript* Announcer() {
    return MatchManager::instance ? MatchManager::instance->announcerScript.get() : nullptr;
}

}  // namespace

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
    if (AnnouncerScript* a = Announcer()) a->PlayBeforeCommercial();
    co_await plat::WaitGame(2.0);
    engine().Use<plat::Services>().adverts().Show([](plat::AdvertResult) {});
    co_await plat::EndOfFrame();
    if (AnnouncerScript* a = Announcer()) a->PlayAfterCommercial();
    co_await plat::WaitGame(2.0);
    Finish();
}

// A break cut short (the object hidden or destroyed) still tells the match it is over, or the
// match would wait for ever.
void ADManager::OnDisable() { Finish(); }

}  // namespace kestrune
