/*
 * Keeps pixels in one tightly packed byte array and fills it either by decoding an image with
 * stb_image or pixel by pixel. Decoding works on local buffers and touches the members only once
 * nothing can fail any more. Pixel reads and writes share one offset calculation, which clamps the
 * coordinates. Changes to the content or to the compression mark raise revision_, the counter a
 * back end compares to know when to upload again.
 */
#include "platform/render/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace kestrune::plat {

namespace {

int ClampSide(int side) { return std::clamp(side, 1, Texture2D::kMaxSide); }

std::string Reason() {
    // The library may have no reason to give, and a std::string must not be built from a null
    // pointer.
    const char* r = stbi_failure_reason();
    return r && *r ? r : "unknown error";
}

struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(ClampSide(width)), height_(ClampSide(height)), format_(format), mipChain_(mipChain) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
}

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return 1;
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RGBA32: return 4;
    }
    return 4;
}

int Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    // The longer side decides, and halving rounds down: 300x64 goes 300, 150, 75, 37, 18, 9, 4, 2,
    // 1, which is 9 levels.
    for (int side = std::max(width_, height_); side > 1; side /= 2) ++levels;
    return levels;
}

Status Texture2D::LoadImage(std::string_view bytes, int maxSide) {
    maxSide = std::clamp(maxSide, 1, kMaxSide);
    if (bytes.empty()) return Fail("no image data");
    // stb_image takes the length as an int, so a larger buffer would be cut short by the cast
    // below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail("image data too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Look at the header first so an oversized image is refused before anything is allocated.
    if (!stbi_info_from_memory(data, len, &w, &h, &channels))
        return Fail("not a readable image: " + Reason());
    if (w < 1 || h < 1 || w > maxSide || h > maxSide)
        return Fail("image size " + std::to_string(w) + "x" + std::to_string(h) +
                    " is outside 1.." + std::to_string(maxSide));
    // Alpha8 decodes to four channels, because a one-channel decode would give the grey value and
    // not the alpha.
    const int want = BytesPerPixel(format_) == 1 ? 4 : BytesPerPixel(format_);
    std::unique_ptr<stbi_uc, StbFree> decoded(stbi_load_from_memory(data, len, &w, &h, &channels, want));
    if (!decoded) return Fail("image did not decode: " + Reason());
    // The decode wrote w and h again, and the buffer sizes and copies below rely on them.
    if (w < 1 || h < 1 || w > maxSide || h > maxSide) return Fail("image size changed while decoding");

    const int bpp = BytesPerPixel(format_);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * bpp);
    // The decoder gives the top row first; textures keep the bottom row first.
    for (int row = 0; row < h; ++row) {
        // With h = 4, row 0 of the texture is read from decoded row 3 and row 3 from decoded row
        // 0.
        const stbi_uc* src = decoded.get() + static_cast<size_t>(h - 1 - row) * w * want;
        uint8_t* dst = out.data() + static_cast<size_t>(row) * w * bpp;
        if (bpp == want) {
            std::memcpy(dst, src, static_cast<size_t>(w) * bpp);
        } else {  // Alpha8 keeps the alpha channel
            for (int x = 0; x < w; ++x) dst[x] = src[x * 4 + 3];
        }
    }
    // Past the last failure return: size and pixels change together, so Offset never sees one
    // without the other. The new pixels also drop the compression mark.
    width_ = w;
    height_ = h;
    pixels_.swap(out);
    compressed_ = false;
    ++revision_;
    return Ok();
}

void Texture2D::Compress(bool highQuality) {
    compressed_ = true;
    highQuality_ = highQuality;
    ++revision_;
}

size_t Texture2D::Offset(int x, int y) const {
    // In a 4x4 RGB24 texture (1, 2) gives (2 * 4 + 1) * 3 = 27, and (-5, 9) becomes (0, 3), which
    // gives 36.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const uint8_t* p = pixels_.data() + Offset(x, y);
    switch (format_) {
        case TextureFormat::Alpha8: return {0, 0, 0, p[0]};
        case TextureFormat::RGB24: return {p[0], p[1], p[2], 255};
        case TextureFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
    }
    return {};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    uint8_t* p = pixels_.data() + Offset(x, y);
    switch (format_) {
        case TextureFormat::Alpha8: p[0] = c.a; break;
        case TextureFormat::RGB24: p[0] = c.r; p[1] = c.g; p[2] = c.b; break;
        case TextureFormat::RGBA32: p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a; break;
    }
    ++revision_;
}

}  // namespace kestrune::plat
