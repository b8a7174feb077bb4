/*
 * Awaits the engine's real-time wait, skipping it for non-positive times.
 */
#include "services/CoroutineUtil.h"

namespace kestrune {

plat::Routine CoroutineUtil::WaitForRealSeconds(float time) {
    if (time <= 0.0f) co_return;
    co_await plat::WaitRealSeconds(time);
}

}  // namespace kestrune
