/*
 * Encodes the image to PNG in memory and only then writes the file, so an encoding failure never
 * touches the path.
 */
#include "platform/sdl/PngWriter.h"

#include "platform/core/Files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace kestrune::plat {

namespace {

// The encoder may deliver its output in several pieces; each is added to the end of the vector
// passed as context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Status PngWriter::Write(const std::string& path, int width, int height,
                        const std::vector<uint8_t>& rgba) {
    // Four bytes per pixel: a 2 x 2 image needs 16. A longer buffer is accepted and its tail
    // ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        return Fail("no image to write");
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4)) {
        return Fail("cannot encode the PNG");
    }
    // Never through a planted link or a half-written file: the platform's atomic write.
    return Files().WriteFileAtomic(path, std::string(png.begin(), png.end()));
}

}  // namespace kestrune::plat
