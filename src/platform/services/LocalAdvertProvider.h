#pragma once
// The desktop's advert provider. There is no advert network on the desktop, so by default no
// advert is ready and the game skips its break; a build with a house advert sets `ready`, and
// the advert then counts as watched at once.
#include "platform/services/AdvertProvider.h"

namespace kestrune::plat {

class LocalAdvertProvider : public AdvertProvider {
public:
    explicit LocalAdvertProvider(bool readyAtStart = false) : ready(readyAtStart) {}

    bool ready;

    bool IsReady() const override { return ready; }
    void Show(AdvertCallback done) override;
};

}  // namespace kestrune::plat
