#include "platform/services/Adverts.h"

#include <utility>

#include "platform/services/LocalAdvertProvider.h"

namespace kestrune::plat {

Adverts::Adverts(std::unique_ptr<AdvertProvider> provider) : provider_(std::move(provider)) {
    if (!provider_) provider_ = std::make_unique<LocalAdvertProvider>();
}

Adverts::~Adverts() {
    // Shutting down: the game the callback would call into is going away too, so a pending
    // callback is dropped rather than run; the provider is told nothing further.
    if (current_) current_->finished = true;
}

void Adverts::Finish(const std::shared_ptr<Pending>& p, AdvertResult result) {
    if (p->finished) return;
    p->finished = true;
    // Taken out first: the callback may show the next advert.
    AdvertCallback done = std::move(p->done);
    if (done) done(result);
}

bool Adverts::IsReady() const { return !showing() && provider_->IsReady(); }

bool Adverts::showing() const { return current_ && !current_->finished; }

void Adverts::Show(AdvertCallback done) {
    auto p = std::make_shared<Pending>();
    p->done = std::move(done);
    if (!IsReady()) {
        Finish(p, AdvertResult::Failed);
        return;
    }
    current_ = p;
    std::weak_ptr<Pending> weak = p;
    provider_->Show([weak](AdvertResult result) {
        if (auto pending = weak.lock()) Finish(pending, result);
    });
}

void Adverts::SetProvider(std::unique_ptr<AdvertProvider> provider) {
    std::shared_ptr<Pending> p = std::move(current_);
    provider_ = provider ? std::move(provider) : std::make_unique<LocalAdvertProvider>();
    if (p) Finish(p, AdvertResult::Failed);
}

}  // namespace kestrune::plat
