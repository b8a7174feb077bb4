/*
 * Checks that image bytes become texture pixels of the right size, order and format, and that bad
 * bytes leave a texture alone. A small PNG writer assembles files from chunks with their own
 * checksums, so tests can vary the channel count, cut a file at a chosen byte or forge its header.
 * The parameterised suites feed those files to LoadImage, once for success and once for failure.
 * The remaining tests cover mip counts, a JPEG's orientation and the clipping of a sprite's
 * rectangle.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// A PNG built by hand: one IDAT whose zlib stream is a single stored (uncompressed) block, so
// the test owns every byte the decoder sees.
uint32_t Crc32(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch. The bits run low to high, as the CRC in PNG chunks requires.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

uint32_t Adler32(const std::string& bytes) {
    // Both sums stay below 65521, so each fits in 16 bits of the result. For the single byte 97, a
    // = 98 and b = 98, giving 0x00620062; empty input gives 1.
    uint32_t a = 1, b = 0;
    for (unsigned char x : bytes) {
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBE(std::string& s, uint32_t v) {
    // PNG and zlib checksums store numbers high byte first: 10000 = 0x2710 is written as 00 00 27
    // 10.
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    // The length counts the data alone, whereas the CRC covers the type and the data. An empty
    // chunk therefore takes 12 bytes: length, type and CRC. type must have at least four
    // characters.
    PutBE(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    PutBE(png, Crc32(body));
}

// rows: top row first, each pixel `channels` bytes (3 RGB, 4 RGBA).
std::string MakePng(int w, int h, int channels, const std::vector<uint8_t>& pixels) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    PutBE(ihdr, static_cast<uint32_t>(w));
    PutBE(ihdr, static_cast<uint32_t>(h));
    ihdr += static_cast<char>(8);                          // bit depth
    ihdr += static_cast<char>(channels == 4 ? 6 : 2);      // colour type
    // The explicit length is needed because a plain C string would end at the first zero.
    ihdr += std::string("\0\0\0", 3);                      // compression, filter, interlace
    Chunk(png, "IHDR", ihdr);
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // PNG puts a filter byte before each row, so a 2x2 RGBA image gives 2 * (1 + 8) = 18 raw
        // bytes.
        raw += '\0';  // filter: none
        for (int i = 0; i < w * channels; ++i)
            raw += static_cast<char>(pixels[static_cast<size_t>(y * w * channels + i)]);
    }
    // A zlib header read as a big-endian number must be a multiple of 31: 0x7801 = 30721 = 31 *
    // 991.
    std::string z = "\x78\x01";
    z += '\x01';  // final block, stored
    // A stored block has a 16-bit length, so raw may hold at most 65535 bytes. The length goes low
    // byte first and is followed by its complement: 18 is written as 12 00 ED FF.
    const uint16_t len = static_cast<uint16_t>(raw.size());
    z += static_cast<char>(len & 0xff);
    z += static_cast<char>(len >> 8);
    z += static_cast<char>(~len & 0xff);
    z += static_cast<char>((~len >> 8) & 0xff);
    z += raw;
    // This checksum covers the uncompressed rows, while the chunk's CRC covers the whole zlib
    // stream around them.
    PutBE(z, Adler32(raw));
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

// Top row: red, green; bottom row: blue, white with alpha 128.
const std::vector<uint8_t> kRgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
// The same four colours without their alpha bytes.
const std::vector<uint8_t> kRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

struct DecodeCase {
    const char* name;
    int fileChannels;
    TextureFormat format;
    Color32 bottomLeft, bottomRight, topLeft, topRight;
};

class PngDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PngDecode, TwoByTwoGivesItsPixelsBottomRowFirst) {
    const DecodeCase& c = GetParam();
    const std::string png = MakePng(2, 2, c.fileChannels, c.fileChannels == 4 ? kRgba : kRgb);
    // The starting size differs from the file's in both directions, so the decode has to replace
    // it.
    Texture2D tex(735, 296, c.format, false);
    tex.filterMode = FilterMode::Point;
    tex.anisoLevel = 0;
    auto r = tex.LoadImage(png);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.height(), 2);
    EXPECT_EQ(tex.format(), c.format);
    EXPECT_EQ(tex.data().size(), 4u * Texture2D::BytesPerPixel(c.format));
    // Row 0 of the texture is the bottom one, so the file's second row, blue and white, is read at
    // y = 0 and its first row at y = 1.
    EXPECT_EQ(tex.GetPixel(0, 0), c.bottomLeft);
    EXPECT_EQ(tex.GetPixel(1, 0), c.bottomRight);
    EXPECT_EQ(tex.GetPixel(0, 1), c.topLeft);
    EXPECT_EQ(tex.GetPixel(1, 1), c.topRight);
    // The sampling flags are the drawing back end's and survive the decode.
    EXPECT_EQ(tex.filterMode, FilterMode::Point);
    EXPECT_EQ(tex.anisoLevel, 0);
    EXPECT_FALSE(tex.mipChain());
}

// The white pixel's alpha of 128 shows what each format keeps: RGBA32 and Alpha8 give it back,
// while RGB24 reads as 255. A file without alpha also reads as 255, and Alpha8 gives black for the
// colour.
INSTANTIATE_TEST_SUITE_P(
    Formats, PngDecode,
    ::testing::Values(
        DecodeCase{"rgba_into_rgba", 4, TextureFormat::RGBA32, {0, 0, 255, 255}, {255, 255, 255, 128},
                   {255, 0, 0, 255}, {0, 255, 0, 255}},
        DecodeCase{"rgba_into_rgb", 4, TextureFormat::RGB24, {0, 0, 255, 255}, {255, 255, 255, 255},
                   {255, 0, 0, 255}, {0, 255, 0, 255}},
        DecodeCase{"rgb_into_rgba", 3, TextureFormat::RGBA32, {0, 0, 255, 255}, {255, 255, 255, 255},
                   {255, 0, 0, 255}, {0, 255, 0, 255}},
        DecodeCase{"rgba_into_alpha", 4, TextureFormat::Alpha8, {0, 0, 0, 255}, {0, 0, 0, 128},
                   {0, 0, 0, 255}, {0, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, DecodedSizeReplacesTheOldOneAndTheMipChainFollowsIt) {
    Texture2D tex(1024, 1024, TextureFormat::RGBA32, true);
    // Halving 1024 down to 1 gives 11 levels, the full size included. After the 2x2 decode only
    // 2x2 and 1x1 remain.
    EXPECT_EQ(tex.mipmapCount(), 11);
    tex.Compress(true);
    ASSERT_TRUE(tex.LoadImage(MakePng(2, 2, 4, kRgba)));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_TRUE(tex.mipChain());
    EXPECT_EQ(tex.mipmapCount(), 2);
    EXPECT_FALSE(tex.compressed()) << "new pixels are not compressed until asked again";
}

struct BadCase {
    const char* name;
    std::string bytes;
    const char* errorPart = "";
};

std::vector<BadCase> BadInputs() {
    const std::string good = MakePng(2, 2, 4, kRgba);
    // Points at the chunk's type, after its length. Cutting at idat + 12 keeps the 4 type bytes
    // and 8 data bytes: the zlib and block headers take 7, so the rows end after their first
    // filter byte.
    const size_t idat = good.find("IDAT");
    // IHDR claims 10000 x 10000 (400 MB of pixels; crc fixed up so only the size is wrong).
    std::string ihdr;
    PutBE(ihdr, 10000);
    PutBE(ihdr, 10000);
    ihdr += std::string("\x08\x06\0\0\0", 5);
    std::string fixed = "\x89PNG\r\n\x1a\n";
    Chunk(fixed, "IHDR", ihdr);
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so this keeps everything
    // after the good header and puts it behind the forged one.
    fixed += good.substr(8 + 25);
    return {
        {"inside_idat", good.substr(0, idat + 12)},
        {"after_header", good.substr(0, 8 + 25)},
        {"signature_only", good.substr(0, 8)},
        {"half_signature", good.substr(0, 4)},
        {"empty", ""},
        {"not_an_image", "this is a roster text, not a picture"},
        {"oversized", fixed, "outside 1..8192"},
    };
}

class BadImage : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadImage, GivesAnErrorAndLeavesTheTextureAsItWas) {
    test::TestEngine t;  // logs of the decoder go to a quiet engine
    Texture2D tex(4, 3, TextureFormat::RGB24, true);
    // The pixel is written before the contents and revision are noted, so a decode that cleared
    // the texture or counted itself as a change would show.
    tex.SetPixel(1, 2, {9, 8, 7});
    const auto before = tex.data();
    const uint64_t revision = tex.revision();
    auto r = tex.LoadImage(GetParam().bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    EXPECT_NE(r.error().find(GetParam().errorPart), std::string::npos) << r.error();
    EXPECT_EQ(tex.width(), 4);
    EXPECT_EQ(tex.height(), 3);
    EXPECT_EQ(tex.data(), before);
    EXPECT_EQ(tex.revision(), revision);
}

INSTANTIATE_TEST_SUITE_P(Truncated, BadImage, ::testing::ValuesIn(BadInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

TEST(Texture, JpegDecodesTheRightWayUp) {
    // 16x16: the top half red, the bottom half blue, each a whole 8-pixel block row so the
    // compression leaves the colours nearly exact.
    std::vector<uint8_t> px(16 * 16 * 3);
    // Rows run from the top in the encoder's input. Green is never written and stays at the
    // vector's initial 0.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &px[static_cast<size_t>((y * 16 + x) * 3)];
            p[0] = y < 8 ? 255 : 0;
            p[2] = y < 8 ? 0 : 255;
        }
    std::string jpg;
    ASSERT_TRUE(stbi_write_jpg_to_func(Append, &jpg, 16, 16, 3, px.data(), 100));
    Texture2D tex(425, 200, TextureFormat::RGB24, false);
    auto r = tex.LoadImage(jpg);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(tex.width(), 16);
    EXPECT_EQ(tex.height(), 16);
    // Texture rows count from the bottom: y = 12 is file row 15 - 12 = 3, in the red half, and y =
    // 3 is file row 12, in the blue half. The limits allow for JPEG's loss.
    const Color32 top = tex.GetPixel(4, 12), bottom = tex.GetPixel(4, 3);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
}

TEST(Sprite, RectangleBeyondItsTextureIsCutToIt) {
    test::TestEngine t;
    auto tex = std::make_shared<Texture2D>(2, 2, TextureFormat::RGB24, false);
    Sprite whole(tex, {0, 0, 2, 2}, {0, 1}, 1);
    EXPECT_EQ(whole.rect(), (Rect{0, 0, 2, 2}));
    // A rectangle larger than the texture in both directions is reduced to 2x2 and the cut is
    // logged, while the sprite remains usable.
    Sprite cut(tex, {0, 0, 735, 296}, {0, 1}, 1);
    EXPECT_EQ(cut.rect(), (Rect{0, 0, 2, 2}));
    EXPECT_TRUE(t->log.Contains("cut to the 2x2 texture"));
}

}  // namespace
