#pragma once
// An advert network as the game sees it: whether an advert is ready, and showing one (the
// default placement) with a callback for when it is over.
#include <functional>

namespace kestrune::plat {

enum class AdvertResult { Finished, Skipped, Failed };

using AdvertCallback = std::function<void(AdvertResult)>;

class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;
    virtual bool IsReady() const = 0;
    // Calls `done` when the advert is over or could not be shown, now or in a later frame.
    // Callers go through Adverts, which makes sure `done` runs once.
    virtual void Show(AdvertCallback done) = 0;
};

}  // namespace kestrune::plat
