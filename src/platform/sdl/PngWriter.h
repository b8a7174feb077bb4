#pragma once
#include "platform/sdl/BackEndOnly.h"
// Writes RGBA8 images as PNG files (stb_image_write).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace kestrune::plat {

class PngWriter {
public:
    // `rgba` holds width * height pixels, the first row at the top of the image. Writes to a
    // temporary file beside `path` and renames it, so a failed write leaves no broken file.
    static Status Write(const std::string& path, int width, int height,
                        const std::vector<uint8_t>& rgba);
};

}  // namespace kestrune::plat
