/*
 * Picks the result from the ready flag and reports it before Show returns.
 */
#include "platform/services/LocalAdvertProvider.h"

namespace kestrune::plat {

void LocalAdvertProvider::Show(AdvertCallback done) {
    if (done) done(ready ? AdvertResult::Finished : AdvertResult::Failed);
}

}  // namespace kestrune::plat
