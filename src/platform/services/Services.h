#pragma once
// The engine's platform services: adverts, analytics and the game store's achievements. The
// desktop providers are the defaults: a local advert provider with nothing ready, analytics as
// JSON lines in the data folder, and no store. Tests set recording doubles.
#include <memory>

#include "platform/core/System.h"
#include "platform/services/Adverts.h"
#include "platform/services/AnalyticsService.h"

namespace kestrune::plat {

class AchievementStore;

class Services : public System {
public:
    Services();
    ~Services() override;

    int Order() const override { return 900; }

    Adverts& adverts() { return adverts_; }
    void SetAdvertProvider(std::unique_ptr<AdvertProvider> provider);

    AnalyticsService& analytics();
    void SetAnalytics(std::unique_ptr<AnalyticsService> analytics);

    // The store's service if the running scenes hold one (AchievementStore::Find).
    AchievementStore* achievementStore() const;

private:
    Adverts adverts_;
    std::unique_ptr<AnalyticsService> analytics_;
};

}  // namespace kestrune::plat
