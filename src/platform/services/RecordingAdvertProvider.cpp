/*
 * Queues completion callbacks in Show and runs them in the same order from Complete.
 */
#include "platform/services/RecordingAdvertProvider.h"

#include <utility>

namespace kestrune::plat {

void RecordingAdvertProvider::Show(AdvertCallback done) {
    ++shows;
    pending_.push_back(std::move(done));
}

bool RecordingAdvertProvider::Complete(AdvertResult result) {
    if (pending_.empty()) return false;
    // Taken off the queue before it runs, so a callback may call Show or Complete again.
    AdvertCallback done = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (done) done(result);
    return true;
}

}  // namespace kestrune::plat
