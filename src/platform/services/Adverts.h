#pragma once
// The game's advert service. Whatever the provider does, the completion callback of Show runs
// exactly once: when the provider reports the end of the advert (later reports are ignored), at
// once with Failed when no advert is ready or one is already showing, or with Failed when the
// provider is replaced before it reported.
#include <memory>
#include <vector>

#include "platform/services/AdvertProvider.h"

namespace kestrune::plat {

class Adverts {
public:
    explicit Adverts(std::unique_ptr<AdvertProvider> provider);
    ~Adverts();
    Adverts(const Adverts&) = delete;
    Adverts& operator=(const Adverts&) = delete;

    bool IsReady() const;
    void Show(AdvertCallback done);
    // An advert was shown and has not reported its end yet.
    bool showing() const;

    AdvertProvider& provider() const { return *provider_; }
    void SetProvider(std::unique_ptr<AdvertProvider> provider);

private:
    struct Pending {
        AdvertCallback done;
        bool finished = false;
    };
    static void Finish(const std::shared_ptr<Pending>& p, AdvertResult result);

    std::unique_ptr<AdvertProvider> provider_;
    std::shared_ptr<Pending> current_;
};

}  // namespace kestrune::plat
