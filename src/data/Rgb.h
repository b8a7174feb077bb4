#pragma once
// An opaque colour of the content files, 0 to 255 per channel.
#include <cstdint>

namespace kestrune {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

}  // namespace kestrune
