#pragma once
// Small helpers every player computation shares, so that no direction or random pick can go
// wrong on degenerate input.
#include <cmath>

#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

namespace kestrune::players {

// The unit vector along v; zero for a zero (or not finite) vector, never NaN.
inline plat::Vector3 SafeNormalize(plat::Vector3 v) {
    const float m = v.magnitude();
    if (!(m > 1e-5f) || !std::isfinite(m)) return plat::Vector3::zero();
    return v / m;
}

// v with its height dropped.
inline plat::Vector3 Flat(plat::Vector3 v) { return {v.x, 0.0f, v.z}; }

// A random integer from lo up to, not including, hi; lo itself when the range is empty (no draw).
inline int RangeOrLower(plat::Random& random, int lo, int hi) {
    return hi > lo ? random.Range(lo, hi) : lo;
}

}  // namespace kestrune::players
