#pragma once
// Screenshots against committed reference pictures. References are kept small: the window's
// frame is shrunk by an integer factor (box filter) before it is stored or compared, which also
// evens out the pixel-level differences of software GL between machines. The verdict uses the
// mean difference and a high percentile of the per-pixel differences: shading and edge noise
// pass, a missing panel, window or row of buttons does not.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/PngWriter.h"

namespace kestrune::test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // the top row first
};

// `rgba` of width x height, top row first, shrunk by `factor` in both directions.
inline Picture Shrink(const std::vector<uint8_t>& rgba, int width, int height, int factor) {
    Picture p;
    p.width = width / factor;
    p.height = height / factor;
    p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
    const int n = factor * factor;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += rgba[(static_cast<size_t>(y * factor + dy) * width + x * factor + dx) * 4 + c];
                p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + c] = static_cast<uint8_t>((sum + n / 2) / n);
            }
    return p;
}

inline std::optional<Picture> ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::Texture2D t(1, 1, plat::TextureFormat::RGBA32, false);
    if (!t.LoadImage(bytes)) return std::nullopt;
    Picture p;
    p.width = t.width();
    p.height = t.height();
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    // Textures keep the bottom row first.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const plat::Color32 c = t.GetPixel(x, p.height - 1 - y);
            uint8_t* d = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    return p;
}

inline plat::Status WritePicture(const std::string& path, const Picture& p) {
    return plat::PngWriter::Write(path, p.width, p.height, p.rgba);
}

struct Difference {
    bool sameSize = false;
    double mean = 0;  // mean over pixels of the mean absolute channel difference (0..255)
    double p99 = 0;   // the 99th percentile of the same per-pixel difference
};

inline Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return d;
    d.sameSize = true;
    std::vector<int> per(static_cast<size_t>(a.width) * a.height);
    double sum = 0;
    for (size_t i = 0; i < per.size(); ++i) {
        int diff = 0;
        for (int c = 0; c < 3; ++c) diff += std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
        per[i] = diff;
        sum += diff / 3.0;
    }
    d.mean = per.empty() ? 0 : sum / static_cast<double>(per.size());
    if (!per.empty()) {
        const size_t k = per.size() * 99 / 100;
        std::nth_element(per.begin(), per.begin() + static_cast<long>(k), per.end());
        d.p99 = per[k] / 3.0;
    }
    return d;
}

// The tolerance of a screenshot against its reference.
struct Tolerance {
    double mean = 3.0;
    double p99 = 40.0;
};

inline bool Within(const Difference& d, const Tolerance& t) { return d.sameSize && d.mean < t.mean && d.p99 < t.p99; }

// The differences made visible (white where equal, darker where they differ), for a failure.
inline Picture DifferencePicture(const Picture& a, const Picture& b) {
    Picture p = a;
    for (size_t i = 0; i + 3 < p.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int diff = 0;
        for (int c = 0; c < 3; ++c) diff += std::abs(a.rgba[i + c] - b.rgba[i + c]);
        const uint8_t v = static_cast<uint8_t>(255 - std::min(255, diff * 2));
        p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = v;
        p.rgba[i + 3] = 255;
    }
    return p;
}

}  // namespace kestrune::test
