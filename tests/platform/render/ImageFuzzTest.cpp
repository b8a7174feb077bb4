// Images come from mod folders too: mutated PNG and JPEG bytes must decode or fail cleanly.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Texture2D.h"

namespace kestrune::plat {
namespace {

void AppendTo(void* context, void* data, int size) {
    // The encoder may hand over its output in several pieces, so each call appends to the string
    // behind context.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

std::vector<std::string> Samples() {
    std::vector<uint8_t> px(24 * 20 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37 + (i >> 5));
    std::string png, jpg;
    stbi_write_png_to_func(AppendTo, &png, 24, 20, 4, px.data(), 24 * 4);
    stbi_write_jpg_to_func(AppendTo, &jpg, 24, 20, 4, px.data(), 90);
    return {png, jpg};
}

TEST(ImageFuzz, MutatedImagesDecodeOrFailWithoutHarm) {
    const char* env = std::getenv("KESTRUNE_FUZZ_ITERATIONS");
    // The count has to be positive: atoi gives 0 for text that is not a number, and with no
    // iterations the check on decoded at the end fails.
    const int iterations = env ? std::atoi(env) : 3000;
    const std::vector<std::string> samples = Samples();
    // A fixed seed repeats the same edits on every run, so a failing iteration can be reproduced.
    Random rng(77);
    int decoded = 0;
    for (int i = 0; i < iterations; ++i) {
        std::string bytes = samples[static_cast<size_t>(i) % samples.size()];
        const int edits = rng.Range(1, 5);
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<size_t>(rng.Range(0, static_cast<int>(bytes.size())));
            // Some edits cut the string short and the others overwrite one byte. A cut at 0
            // empties it, and the bounds check below keeps later edits from writing into the empty
            // string.
            if (rng.Range(0, 5) == 0)
                bytes.resize(at);
            else if (at < bytes.size())
                bytes[at] = static_cast<char>(rng.Range(0, 256));
        }
        // A new 2x2 texture each time lets the failure branch recognise an untouched one by its
        // width, since the samples are 24 wide.
        Texture2D tex(2, 2, TextureFormat::RGBA32, false);
        const auto result = tex.LoadImage(bytes);
        if (result) {
            ++decoded;
            ASSERT_GT(tex.width(), 0);
            ASSERT_LE(tex.width(), 8192);
        } else {
            ASSERT_EQ(tex.width(), 2) << "a failed decode leaves the texture as it was";
        }
    }
    // Without at least one success the checks on decoded sizes would never have run.
    EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace kestrune::plat
