#pragma once
// One pixel of 8-bit channels, as textures store them.
#include <cstdint>

namespace kestrune::plat {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace kestrune::plat
