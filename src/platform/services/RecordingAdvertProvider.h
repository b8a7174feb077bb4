#pragma once
// Test double: records every advert shown and holds its completion until the test finishes it.
#include <vector>

#include "platform/services/AdvertProvider.h"

namespace kestrune::plat {

class RecordingAdvertProvider : public AdvertProvider {
public:
    bool ready = true;
    // How many adverts were asked for.
    int shows = 0;

    bool IsReady() const override { return ready; }
    void Show(AdvertCallback done) override;

    int pendingCount() const { return static_cast<int>(pending_.size()); }
    // Ends the oldest advert still showing; false when none is.
    bool Complete(AdvertResult result = AdvertResult::Finished);

private:
    std::vector<AdvertCallback> pending_;
};

}  // namespace kestrune::plat
