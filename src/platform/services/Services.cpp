/*
 * Holds the advert and analytics services and looks the achievement store up on each request. A
 * local advert provider is in place from construction, while the default analytics are built on
 * first use.
 */
#include "platform/services/Services.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/services/AchievementStore.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalAdvertProvider.h"

namespace kestrune::plat {

Services::Services() : adverts_(std::make_unique<LocalAdvertProvider>()) {}

Services::~Services() = default;

void Services::SetAdvertProvider(std::unique_ptr<AdvertProvider> provider) {
    adverts_.SetProvider(std::move(provider));
}

AnalyticsService& Services::analytics() {
    // Built late, so analytics set beforehand are used instead. After SetAnalytics(nullptr) the
    // next call builds the default again.
    if (!analytics_) {
        Files defaults;
        if (!engine_) defaults.Configure("", "");
        analytics_ = std::make_unique<JsonLinesAnalytics>(
            engine_ ? engine_->files.persistentDataPath() : defaults.persistentDataPath());
    }
    return *analytics_;
}

// The previous object is destroyed here, so references obtained from analytics() must not be kept
// across this call.
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> analytics) {
    analytics_ = std::move(analytics);
}

AchievementStore* Services::achievementStore() const {
    return engine_ ? AchievementStore::Find(*engine_) : nullptr;
}

}  // namespace kestrune::plat
