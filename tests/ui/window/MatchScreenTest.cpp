// The match drawn in the window under Xvfb (Mesa's software GL): at the snap, mid-play and in
// rain at night. Pixel checks find the field, both teams' colours, the ball and the sky or fog;
// each picture is also compared with its committed reference within a tolerance (run with
// KESTRUNE_UPDATE_REFERENCES=1 to write new references after a deliberate change of look).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../presentation/MatchScene.h"
#include "data/Uniform.h"
#include "data/UniformManager.h"
#include "platform/render/Camera.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/sdl/XvfbDisplay.h"

namespace kestrune {
namespace {

using plat::Color32;
using plat::Texture2D;
using plat::Vector3;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::shared_ptr<Texture2D> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = std::make_shared<Texture2D>(1, 1, plat::TextureFormat::RGBA32, false);
    if (!image->LoadImage(bytes)) return nullptr;
    return image;
}

Rgb At(const Texture2D& t, float x, float y) {
    const int xi = std::clamp(static_cast<int>(x), 0, t.width() - 1);
    const int yi = std::clamp(static_cast<int>(y), 0, t.height() - 1);
    const Color32 c = t.GetPixel(xi, yi);
    return {c.r, c.g, c.b};
}

// The average colour of a small square around a point.
Rgb Around(const Texture2D& t, float x, float y, int half = 2) {
    Rgb sum;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx, ++n) {
            const Rgb c = At(t, x + dx, y + dy);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}


// Distance between two colours with their brightness taken out.
float Chroma(Rgb a, Rgb b) {
    const float sa = std::max(1, a.r + a.g + a.b), sb = std::max(1, b.r + b.g + b.b);
    return std::fabs(a.r / sa - b.r / sb) + std::fabs(a.g / sa - b.g / sb) + std::fabs(a.b / sa - b.b / sb);
}

std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Mean difference per channel over 16 x 16 blocks, and the worst block: small shading changes
// pass, a lost player, field or sky does not.
struct Difference {
    double mean = 0, worst = 0;
};

Difference Compare(const Texture2D& a, const Texture2D& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) return {1e9, 1e9};
    int blocks = 0;
    for (int by = 0; by + 16 <= a.height(); by += 16)
        for (int bx = 0; bx + 16 <= a.width(); bx += 16, ++blocks) {
            double sa[3] = {0, 0, 0}, sb[3] = {0, 0, 0};
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    const Color32 ca = a.GetPixel(x, y), cb = b.GetPixel(x, y);
                    sa[0] += ca.r, sa[1] += ca.g, sa[2] += ca.b;
                    sb[0] += cb.r, sb[1] += cb.g, sb[2] += cb.b;
                }
            double diff = 0;
            for (int k = 0; k < 3; ++k) diff += std::fabs(sa[k] - sb[k]) / 256.0;
            diff /= 3.0;
            d.mean += diff;
            d.worst = std::max(d.worst, diff);
        }
    d.mean /= std::max(1, blocks);
    return d;
}

Rgb JerseyColour(const PlayerAI& p) {
    // The middle of the shirt in the uniform picture.
    const auto& t = p.uniManager->uniform->sharedMaterial()->mainTexture;
    const Color32 c = t->GetPixel(t->width() / 2, t->height() * 13 / 20);
    return {c.r, c.g, c.b};
}

class MatchScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 960, kHeight = 540;

    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    bool Open(test::MatchScene& m) {
        plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(m.engine(), kWidth, kHeight);
        EXPECT_TRUE(installed) << installed.error();
        if (installed) platform = *installed;
        return platform.has_value();
    }

    std::shared_ptr<Texture2D> Shoot(test::MatchScene& m, const std::string& name) {
        m.Run(1);
        platform->renderer->CaptureNextFrame();
        m.Run(1);
        // The process id keeps tests that run side by side from reading each other's pictures.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("kestrune-" + name + "-" + std::to_string(getpid()) + ".png"))
                                     .string();
        const plat::Status written = platform->renderer->WriteCapture(path);
        EXPECT_TRUE(written) << written.error();
        shot = path;
        return ReadPng(path);
    }

    // The picture against its committed reference.
    void MatchesReference(const Texture2D& image, const std::string& name) {
        const std::string ref = std::string(KESTRUNE_SOURCE_DIR) + "/tests/ui/window/reference/" + name + ".png";
        if (std::getenv("KESTRUNE_UPDATE_REFERENCES")) {
            std::filesystem::create_directories(std::filesystem::path(ref).parent_path());
            std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        auto reference = ReadPng(ref);
        ASSERT_TRUE(reference) << "no reference picture " << ref;
        const Difference d = Compare(image, *reference);
        EXPECT_LT(d.mean, 4.0) << name << " against " << ref << " (screenshot " << shot << ")";
        EXPECT_LT(d.worst, 60.0) << name << " against " << ref << " (screenshot " << shot << ")";
    }

    // Both teams: the chest of each upright player on screen shows his jersey, and the two
    // teams' jerseys differ.
    void TeamsShow(test::MatchScene& m, const Texture2D& image, int wantEach) {
        const plat::Camera* cam = m.camera->object()->GetComponent<plat::Camera>();
        const Rgb user = JerseyColour(m.s.User(0)), comp = JerseyColour(m.s.Comp(0));
        EXPECT_GT(Chroma(user, comp), 0.2f) << "the teams' jerseys " << Describe(user) << " and " << Describe(comp);
        int seen[2] = {0, 0};
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            for (int side = 0; side < 2; ++side) {
                PlayerAI& p = side == 0 ? m.s.User(i) : m.s.Comp(i);
                const Vector3 s = cam->WorldToScreenPoint(p.trans->position() + Vector3{0.0f, 0.62f, 0.0f});
                if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= kWidth || s.y >= kHeight) continue;
                const Rgb c = Around(image, s.x, s.y, 1);
                const Rgb own = side == 0 ? user : comp, other = side == 0 ? comp : user;
                // By hue and saturation, not brightness: light and fog darken a jersey.
                if (Chroma(c, own) * 10 < Chroma(c, other) * 8) ++seen[side];
            }
        EXPECT_GE(seen[0], wantEach) << "user team's chests in their jersey colour";
        EXPECT_GE(seen[1], wantEach) << "computer team's chests in their jersey colour";
    }

    void FieldShows(test::MatchScene& m, const Texture2D& image) {
        const plat::Camera* cam = m.camera->object()->GetComponent<plat::Camera>();
        // Grass between the hashes, a few yards in front of the ball, clear of players.
        const Vector3 g = cam->WorldToScreenPoint({-6.0f, 0.0f, m.s.match->ballOn + 1.0f});
        const Rgb grass = Around(image, g.x, g.y);
        EXPECT_GT(grass.g, grass.r + 15) << "field " << Describe(grass) << " at " << g.x << ", " << g.y;
        EXPECT_GT(grass.g, grass.b + 10) << "field " << Describe(grass);
    }

    void BallShows(test::MatchScene& m, const Texture2D& image) {
        const plat::Camera* cam = m.camera->object()->GetComponent<plat::Camera>();
        const Vector3 b = cam->WorldToScreenPoint(m.ball->Transform()->position());
        ASSERT_GT(b.z, 0.0f);
        // The brown of the ball somewhere within a few pixels of its centre.
        bool found = false;
        for (int dy = -3; dy <= 3 && !found; ++dy)
            for (int dx = -3; dx <= 3 && !found; ++dx) {
                const Rgb c = At(image, b.x + dx, b.y + dy);
                found = c.r > c.g + 15 && c.g > c.b && c.r < 200;
            }
        EXPECT_TRUE(found) << "ball at " << b.x << ", " << b.y << ": " << Describe(At(image, b.x, b.y));
    }

    // The sky as the intro fly-over shows it over the stands: the top rows of its first frame.
    Rgb Sky(test::MatchScene& m) {
        m.camera->BeginIntroPan();
        auto image = Shoot(m, "match-sky");
        if (!image) return {};
        return Around(*image, kWidth * 0.3f, kHeight - 8.0f, 4);
    }

    std::optional<plat::SdlPlatform> platform;
    std::string shot;
};

TEST_F(MatchScreen, AtTheSnap) {
    test::MatchScene m(0, 0);
    ASSERT_TRUE(Open(m));
    auto image = Shoot(m, "match-snap");
    ASSERT_TRUE(image);
    SCOPED_TRACE("screenshot: " + shot);
    FieldShows(m, *image);
    TeamsShow(m, *image, 4);
    BallShows(m, *image);
    MatchesReference(*image, "match-snap");
    // A clear day: blue sky over the stands.
    const Rgb sky = Sky(m);
    EXPECT_GT(sky.b, sky.r + 40) << "sky " << Describe(sky);
}

TEST_F(MatchScreen, MidPlay) {
    test::MatchScene m(0, 3);
    ASSERT_TRUE(Open(m));
    m.Snap(45);
    auto image = Shoot(m, "match-mid-play");
    ASSERT_TRUE(image);
    SCOPED_TRACE("screenshot: " + shot);
    FieldShows(m, *image);
    TeamsShow(m, *image, 3);
    BallShows(m, *image);
    MatchesReference(*image, "match-mid-play");
    // Overcast: a grey sky.
    const Rgb sky = Sky(m);
    EXPECT_LT(std::abs(sky.b - sky.r), 30) << "sky " << Describe(sky);
    EXPECT_GT(sky.r, 90) << "sky " << Describe(sky);
}

TEST_F(MatchScreen, RainAtNight) {
    test::MatchScene m(1, 1);
    ASSERT_TRUE(Open(m));
    auto image = Shoot(m, "match-rain-night");
    ASSERT_TRUE(image);
    SCOPED_TRACE("screenshot: " + shot);
    FieldShows(m, *image);
    TeamsShow(m, *image, 3);
    MatchesReference(*image, "match-rain-night");
    // Fog: the far field fades towards the fog's colour, the near field keeps its green.
    const plat::Camera* cam = m.camera->object()->GetComponent<plat::Camera>();
    const Vector3 nearPoint = cam->WorldToScreenPoint({-6.0f, 0.0f, 18.0f});
    const Vector3 farPoint = cam->WorldToScreenPoint({-6.0f, 0.0f, 44.4f});
    const Rgb nearGrass = Around(*image, nearPoint.x, nearPoint.y), farGrass = Around(*image, farPoint.x, farPoint.y);
    EXPECT_GT(nearGrass.g - nearGrass.r, (farGrass.g - farGrass.r) + 15)
        << "near " << Describe(nearGrass) << ", far " << Describe(farGrass);
    // Rain: pale streaks drawn over the field.
    int streaks = 0;
    for (int y = 0; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 3) {
            const Rgb c = At(*image, x, y);
            streaks += c.b > c.g + 8 && c.r > 110 ? 1 : 0;
        }
    EXPECT_GT(streaks, 100) << "rain streaks";
    // The night sky, darkened by fog: dark, no blue cast.
    const Rgb sky = Sky(m);
    EXPECT_LT(sky.r + sky.g + sky.b, 3 * 90) << "sky " << Describe(sky);
    EXPECT_LT(std::abs(sky.b - sky.r), 30) << "sky " << Describe(sky);
}

}  // namespace
}  // namespace kestrune
