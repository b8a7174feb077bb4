#pragma once
// PCG32 with the game's mappings: integer ranges exclude the maximum, float ranges include both
// ends, an empty range returns its lower bound.
#include <cstdint>

#include "platform/math/Vector3.h"

namespace kestrune::plat {

class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends reachable; min when max <= min.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

    // The float mapping: 24 random bits to [0, 1], 0 and 0xFFFFFF reaching the ends exactly.
    static float UnitFromBits(uint32_t bits24);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
    uint64_t stream_;
};

}  // namespace kestrune::plat
