#pragma once
// A texture held in memory: size, pixel format, pixels (bottom row first) and the sampling flags
// the drawing back end uploads it with. Decoding PNG or JPEG bytes replaces the pixels and the
// size, keeps the format, filtering and mip flags.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/Color32.h"

namespace kestrune::plat {

enum class TextureFormat { Alpha8, RGB24, RGBA32 };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
public:
    // Largest side accepted from the constructor or a decoded image; a bigger image is refused
    // so a crafted file cannot make us allocate gigabytes.
    static constexpr int kMaxSide = 8192;

    // Sides are kept within 1..kMaxSide. The pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    // 1 without a mip chain, else one level per halving down to 1x1.
    int mipmapCount() const;
    int bytesPerPixel() const { return BytesPerPixel(format_); }
    static int BytesPerPixel(TextureFormat format);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;

    // Decodes PNG or JPEG bytes into this texture, converted to its format. The header is read
    // first: an image with a side over `maxSide` is refused before anything is allocated. On
    // failure nothing changes and the result says why.
    Status LoadImage(std::string_view bytes, int maxSide = kMaxSide);

    // Marks the texture for compressed upload; the pixels stay readable here.
    void Compress(bool highQuality);
    bool compressed() const { return compressed_; }
    bool highQualityCompression() const { return highQuality_; }

    // Coordinates are clamped to the texture; (0, 0) is the lower-left pixel. Formats without a
    // channel read it as 255 (alpha) or 0 (colour of Alpha8).
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Row-major, bottom row first, bytesPerPixel() bytes per pixel.
    const std::vector<uint8_t>& data() const { return pixels_; }
    // Changes whenever the pixels or the size change, so a back end knows to upload again.
    uint64_t revision() const { return revision_; }

private:
    size_t Offset(int x, int y) const;

    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    bool compressed_ = false;
    bool highQuality_ = false;
    uint64_t revision_ = 1;
    std::vector<uint8_t> pixels_;
};

}  // namespace kestrune::plat
