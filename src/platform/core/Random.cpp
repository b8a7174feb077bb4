/*
 * Steps a 64-bit PCG32 state and maps its 32-bit outputs to integer ranges, floats and points in
 * or on a circle and sphere. Each draw goes through NextUInt, so one seed and stream give one
 * sequence. The rejection loops take a varying number of draws, so adding or removing a call
 * shifts later results.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace kestrune::plat {

Random::Random(uint64_t seed, uint64_t stream) : stream_(stream) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (stream_ << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the distribution unbiased.
    uint32_t threshold = (0u - span) % span;
    for (;;) {
        uint32_t r = NextUInt();
        // The threshold is 2^32 mod span: for span 6 the draws 0 to 3 are rejected, leaving
        // 4294967292, an exact multiple of 6.
        if (r >= threshold) return static_cast<int>(static_cast<int64_t>(min) + r % span);
    }
}

float Random::UnitFromBits(uint32_t bits24) {
    return static_cast<float>(bits24 & 0xFFFFFFu) / 16777215.0f;
}

float Random::value() { return UnitFromBits(NextUInt() >> 8); }

float Random::Range(float min, float max) {
    // The negated test also returns min when a bound is NaN.
    if (!(max > min)) return min;
    float v = min + (max - min) * value();
    return v > max ? max : v;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = p.magnitude();
        if (m > 1e-3f) return p / m;
    }
}

}  // namespace kestrune::plat
