// The window and its OpenGL drawing under Xvfb (Mesa's software GL): the test scene drawn to a
// PNG whose pixels are checked, and the screen settings followed and stored.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <set>
#include <sstream>

#include "platform/sdl/SystemLeaks.h"
#include "TestScene.h"
#include "XvfbDisplay.h"
#include "platform/render/Screen.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiTest.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Channels are ints, so differences between two colours can go negative before std::abs takes
// their size.
struct Rgb {
    int r, g, b;
};

// Base of the window tests. A skip in SetUp keeps the test body from running, so the bodies can
// take a display for granted. `platform` stays empty until Open has succeeded, so each test
// asserts on Open before it touches the renderer or the window.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // The first call starts the X server and sets DISPLAY and SDL_VIDEODRIVER for the process.
        // This has to come before Open, because SDL picks its video driver and display from them.
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // Opens the window on the test engine; a display that cannot take a GL 3.3 window fails.
    bool Open(int width, int height) {
        // restoreScreen is left at its default here, unlike in InstallTestWindow: the test of the
        // stored keys needs a stored size to win over the one asked for.
        SdlPlatformOptions o;
        o.window.width = width;
        o.window.height = height;
        o.window.vsync = false;
        o.window.resizable = false;
        o.sound = false;
        Result<SdlPlatform> installed = SdlPlatform::Install(*t, o);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
        // bool. The callers turn false into a fatal failure.
        EXPECT_TRUE(installed) << installed.error();
        if (installed) platform = *installed;
        PinLoadedLibraries();
        return platform.has_value();
    }

    // The engine is declared before the platform installed on it, so the platform is destroyed
    // first, while its engine still exists.
    test::TestEngine t;
    std::optional<SdlPlatform> platform;
};

// The PNG decoded as the game would decode it: pixels bottom row first, like screen points.
std::shared_ptr<Texture2D> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1 by 1 size is only a start: after LoadImage the texture has the size of the PNG, which
    // the scene test checks. A file that cannot be opened gives empty bytes here, with no check of
    // its own.
    auto image = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    if (!image->LoadImage(bytes)) return nullptr;
    return image;
}

// The casts cut the fraction, so x = 640.9 reads column 640. Screen points can be passed straight
// in, since row 0 is the bottom one.
Rgb At(const Texture2D& image, float x, float y) {
    const Color32 c = image.GetPixel(static_cast<int>(x), static_cast<int>(y));
    return {c.r, c.g, c.b};
}

// The weights add up to 1000, so the result stays within 0 to 255. For (230, 20, 20) the sum is
// 82790, which gives 82.
int Luma(Rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

std::string Describe(Rgb c) {
    std::ostringstream s;
    s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return s.str();
}

// Draws one frame of the scene, reads it back through the PNG, and compares pixels at places
// worked out from the layout and the camera, not at fixed coordinates, so most checks follow the
// scene when its objects move.
TEST_F(Window, TestSceneDrawsWhatTheGameLaidOut) {
    ASSERT_TRUE(Open(1280, 720));
    t->RegisterScene("Window Test", test::BuildTestScene);
    t->LoadScene("Window Test");
    t->RunFrames(2);
    // The request must come before the frame it is to catch. The two frames before it let the
    // scene load and settle, and WriteCapture can only store a frame that has been drawn.
    platform->renderer->CaptureNextFrame();
    t->RunFrame();
    const std::string path =
        (std::filesystem::temp_directory_path() / "kestrune-window-test.png").string();
    const Status written = platform->renderer->WriteCapture(path);
    ASSERT_TRUE(written) << written.error();
    SCOPED_TRACE("screenshot: " + path);
    auto image = ReadPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 1280);
    ASSERT_EQ(image->height(), 720);

    // Not a blank frame: many colours.
    std::set<int> colours;
    // Every seventh pixel each way is enough: 103 rows of 183 samples, 18849 in all.
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1280; x += 7) {
            const Rgb c = At(*image, x, y);
            // Packs the three channels into one number so the set can count distinct colours: (1,
            // 2, 3) becomes 0x010203.
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);

    // The button's colour where the layout put the button (its corners, clear of the label).
    Rect button;
    ASSERT_TRUE(UISystem::ScreenBounds(RectTransform::Of(t->Find("Canvas/playButton")), button));
    const Color want = UiTest::Find<Image>(*t, "playButton")->DisplayColor();
    // Six pixels in from each edge keeps the samples off the blended border. All four corners are
    // read, so a button that is shifted or of the wrong size misses at least one.
    for (Vector2 p : {Vector2{button.xMin() + 6, button.yMin() + 6},
                      Vector2{button.xMax() - 6, button.yMin() + 6},
                      Vector2{button.xMin() + 6, button.yMax() - 6},
                      Vector2{button.xMax() - 6, button.yMax() - 6}}) {
        const Rgb c = At(*image, p.x, p.y);
        EXPECT_NEAR(c.r, want.r * 255, 4) << "at " << p.x << ", " << p.y << ": " << Describe(c);
        EXPECT_NEAR(c.g, want.g * 255, 4) << "at " << p.x << ", " << p.y << ": " << Describe(c);
        EXPECT_NEAR(c.b, want.b * 255, 4) << "at " << p.x << ", " << p.y << ": " << Describe(c);
    }
    // Just outside the button is not the button.
    const Rgb outside = At(*image, button.xMin() - 8, button.center().y);
    EXPECT_GT(std::abs(outside.r - 255) + std::abs(outside.g - 140) + std::abs(outside.b - 25), 60)
        << Describe(outside);

    // Sprites show their part of the texture the right way up.
    Rect badge, logo;
    ASSERT_TRUE(UISystem::ScreenBounds(RectTransform::Of(t->Find("Canvas/badge")), badge));
    ASSERT_TRUE(UISystem::ScreenBounds(RectTransform::Of(t->Find("Canvas/logo")), logo));
    // `u` and `v` are fractions of the badge's rectangle counted from its lower left, so 0.25 and
    // 0.75 hit the middle of a quadrant. With four different colours a flip shows: upside down
    // swaps red with blue, mirrored swaps red with green.
    struct Quadrant {
        const char* name;
        float u, v;
        Rgb want;
    };
    const Quadrant quadrants[] = {{"lower left", 0.25f, 0.25f, {230, 20, 20}},
                                  {"lower right", 0.75f, 0.25f, {20, 200, 40}},
                                  {"upper left", 0.25f, 0.75f, {20, 40, 240}},
                                  {"upper right", 0.75f, 0.75f, {250, 230, 20}}};
    for (const Quadrant& q : quadrants) {
        const Rgb c = At(*image, badge.x + badge.width * q.u, badge.y + badge.height * q.v);
        EXPECT_LT(std::abs(c.r - q.want.r) + std::abs(c.g - q.want.g) + std::abs(c.b - q.want.b),
                  12)
            << "badge " << q.name << ": " << Describe(c);
    }
    // Nine points reaching to a tenth from the edges, so texels of a neighbouring quadrant would
    // be noticed. The green one, for example, is 230 + 30 + 20 = 280 away from the yellow.
    for (float u : {0.1f, 0.5f, 0.9f})
        for (float v : {0.1f, 0.5f, 0.9f}) {
            const Rgb c = At(*image, logo.x + logo.width * u, logo.y + logo.height * v);
            EXPECT_LT(std::abs(c.r - 250) + std::abs(c.g - 230) + std::abs(c.b - 20), 12)
                << "the logo is the yellow quadrant only, at " << u << ", " << v << ": "
                << Describe(c);
        }

    // The score text: ink on the light panel inside the label's rectangle, and not all of it.
    Rect label;
    ASSERT_TRUE(
        UISystem::ScreenBounds(RectTransform::Of(t->Find("Canvas/scorePanel/score")), label));
    // The panel's colour is held as fractions of 1. The casts cut less than one step from each
    // channel, which the tolerance of 4 below absorbs.
    const int panelLuma = Luma({int(test::TestSceneColours::kPanel.r * 255),
                                int(test::TestSceneColours::kPanel.g * 255),
                                int(test::TestSceneColours::kPanel.b * 255)});
    int dark = 0, total = 0;
    // `total` grows in the loop header, once for each pixel visited. A pixel counts as ink when it
    // is over 100 darker than the panel: with a panel at 220, anything below 120.
    for (int y = static_cast<int>(label.yMin()); y < static_cast<int>(label.yMax()); ++y)
        for (int x = static_cast<int>(label.xMin()); x < static_cast<int>(label.xMax());
             ++x, ++total)
            dark += Luma(At(*image, x, y)) < panelLuma - 100 ? 1 : 0;
    EXPECT_GT(dark, 400) << "of " << total << " pixels in the label";
    // The lower bound fails when no text is drawn, this upper one when the label is filled with a
    // solid block in place of glyphs.
    EXPECT_LT(dark, total / 2);
    const Rgb panelPixel = At(*image, label.xMax() + 4, label.yMin() - 3);
    EXPECT_NEAR(Luma(panelPixel), panelLuma, 4)
        << "the panel around the text: " << Describe(panelPixel);

    // The field below the horizon, the sky above it: where the camera model says they are.
    const Camera* camera = t->Find("Main Camera")->GetComponent<Camera>();
    // WorldToScreenPoint counts y from the bottom as ReadPng's image does, so the result indexes
    // the image without a flip.
    const Vector3 ground = camera->WorldToScreenPoint({-4.0f, 0.0f, -3.0f});
    const Rgb grass = At(*image, ground.x, ground.y);
    EXPECT_GT(grass.g, grass.r + 25) << "field: " << Describe(grass);
    EXPECT_GT(grass.g, grass.b + 25) << "field: " << Describe(grass);
    const Vector3 high = camera->WorldToScreenPoint({0.0f, 40.0f, 60.0f});
    ASSERT_GT(high.y, ground.y);
    // The high point may project above the window, so its row is held to 715, inside the 720 rows.
    // The column is simply the middle one.
    const Rgb sky = At(*image, 640, std::min(high.y, 715.0f));
    EXPECT_GT(sky.b, sky.r + 40) << "sky: " << Describe(sky);
    EXPECT_GT(sky.b, grass.b + 40);

    // Each player's chest in its team's colour, and the ball.
    for (Object* o : t->RootObjects()) {
        const bool red = o->name == "Red Player", blue = o->name == "Blue Player";
        if (!red && !blue) continue;
        // The chest is taken at 0.72 of the player's height scale above its position: with a scale
        // of 2 that is 1.44 units up.
        const Vector3 chest = camera->WorldToScreenPoint(
            o->position() + Vector3{0.0f, 0.72f * o->localScale.y, 0.0f});
        const Rgb c = At(*image, chest.x, chest.y);
        // The team's channel must beat the stronger of the other two by more than 50. A red
        // player's (180, 60, 50) passes, as 180 is more than 60 + 50.
        const int own = red ? c.r : c.b, others = red ? std::max(c.g, c.b) : std::max(c.r, c.g);
        EXPECT_GT(own, others + 50)
            << o->name << " at " << chest.x << ", " << chest.y << ": " << Describe(c);
    }
    const Vector3 ball = camera->WorldToScreenPoint(t->Find("Ball")->position());
    const Rgb b = At(*image, ball.x, ball.y);
    EXPECT_GT(b.r, b.b + 40) << "ball: " << Describe(b);
    EXPECT_LT(std::abs(b.r - grass.r) + std::abs(b.g - grass.g), 400);
}

TEST_F(Window, ScreenFollowsTheWindowAndTheStoredKeys) {
    // The keys are stored before Open because the window takes its first size from them. Written
    // later, they would leave it at the 1280 by 720 asked for.
    t->settings.SetInt(SdlWindowSystem::kWidthKey, 1024);
    t->settings.SetInt(SdlWindowSystem::kHeightKey, 600);
    t->settings.SetInt(SdlWindowSystem::kFullscreenKey, 0);
    ASSERT_TRUE(Open(1280, 720));
    Screen& screen = t->Use<Screen>();
    EXPECT_EQ(platform->window().width(), 1024) << "the stored size wins over the asked one";
    EXPECT_EQ(screen.width(), 1024) << "known before the first frame";
    EXPECT_EQ(screen.height(), 600);
    EXPECT_FALSE(screen.resolutions().empty());

    t->RunFrame();
    // The new size is checked only after another frame has run, in the window, in Screen and in
    // the settings alike.
    ASSERT_TRUE(screen.SetResolution(800, 480, false));
    t->RunFrame();
    EXPECT_EQ(platform->window().width(), 800);
    EXPECT_EQ(platform->window().height(), 480);
    EXPECT_EQ(screen.width(), 800);
    EXPECT_EQ(t->settings.GetInt(SdlWindowSystem::kWidthKey), 800);
    EXPECT_EQ(t->settings.GetInt(SdlWindowSystem::kHeightKey), 480);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(t->settings.GetInt(SdlWindowSystem::kFullscreenKey, -1), 0);
}

// What the game can read of every object after some frames.
std::vector<std::string> GameState(Engine& e) {
    std::vector<std::string> out;
    std::vector<Object*> todo = e.RootObjects();
    while (!todo.empty()) {
        Object* o = todo.back();
        todo.pop_back();
        std::ostringstream s;
        const Vector3 p = o->position();
        const Quaternion q = o->rotation();
        // The stream prints six significant digits, so smaller differences do not count: 1.0000001
        // and 1 both give "1". Of the scale only x and y are compared.
        s << o->Path() << " " << p.x << "," << p.y << "," << p.z << " " << q.x << "," << q.y << ","
          << q.z << "," << q.w << " " << o->localScale.x << "," << o->localScale.y;
        if (auto* r = o->GetComponent<MeshRenderer>()) s << " owns material " << r->ownsMaterial();
        if (auto* g = o->GetComponent<Graphic>())
            s << " tint " << g->tint().r << "," << g->tint().a;
        out.push_back(s.str());
        for (Object* c : o->children()) todo.push_back(c);
    }
    // Sorting makes the result independent of the order in which the stack walk reaches roots and
    // children, so two engines can be compared line by line.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(Window, DrawingChangesNothingTheGameReads) {
    test::TestEngine headless;
    // The engine without a window gets the same screen size as the other, so that any difference
    // in the states comes from drawing and not from layout.
    headless->Use<Screen>().SetSize(1280, 720);
    ASSERT_TRUE(Open(1280, 720));
    for (Engine* e : {&*headless, &*t}) {
        e->RegisterScene("Window Test", test::BuildTestScene);
        e->LoadScene("Window Test");
        e->RunFrames(6);
    }
    EXPECT_EQ(GameState(*headless), GameState(*t));
}

// The viewport is 200 by 100 in the middle of a 640 by 360 window, so it covers x 220 to 420 and y
// 130 to 230. The content is 400 high, four times the viewport, and must be cut.
TEST_F(Window, ScrollViewContentShowsOnlyInsideItsViewport) {
    ASSERT_TRUE(Open(640, 360));
    t->RegisterScene("Scroll", [](Engine& e) {
        Object* canvas = e.CreateObject("Canvas");
        RectTransform::Of(canvas);
        canvas->AddComponent<Canvas>();
        RectTransform* view = test::Widget(e, "list", canvas, {0.5f, 0.5f}, {200, 100}, {0, 0});
        auto* scroll = view->object()->AddComponent<ScrollView>();
        RectTransform* content =
            test::Widget(e, "content", view->object(), {0.5f, 1}, {200, 400}, {0, 0});
        content->object()->AddComponent<Image>()->color = {0.9f, 0.1f, 0.1f, 1};
        scroll->content = content;
    });
    t->LoadScene("Scroll");
    t->RunFrame();
    platform->renderer->CaptureNextFrame();
    t->RunFrame();
    const auto& px = platform->renderer->capture();
    auto red = [&](int x, int y) {  // y from the bottom; the capture's first row is the top
        // Four bytes a pixel, 640 pixels a row, rows flipped. For (320, 180) that is (179 * 640 +
        // 320) * 4 = 459520. The 359 and 640 hold only for the size passed to Open.
        const size_t i = (static_cast<size_t>(359 - y) * 640 + static_cast<size_t>(x)) * 4;
        // The content's 0.9 and 0.1 come out near 230 and 26, well clear of both limits.
        return px[i] > 200 && px[i + 1] < 60 && px[i + 2] < 60;
    };
    EXPECT_TRUE(red(320, 180)) << "inside the viewport";
    EXPECT_TRUE(red(225, 135)) << "near its lower left corner";
    EXPECT_FALSE(red(320, 240)) << "content above the viewport is cut";
    EXPECT_FALSE(red(320, 120)) << "content below the viewport is cut";
}

TEST_F(Window, AnOpenDropdownListIsDrawnBelowItsDropdown) {
    ASSERT_TRUE(Open(640, 360));
    Dropdown* dropdown = nullptr;
    t->RegisterScene("Options", [&](Engine& e) {
        Object* canvas = e.CreateObject("Canvas");
        RectTransform::Of(canvas);
        canvas->AddComponent<Canvas>();
        RectTransform* box = test::Widget(e, "resolution", canvas, {0.5f, 0.5f}, {200, 30}, {0, 60});
        box->object()->AddComponent<Image>()->color = {0.2f, 0.2f, 0.6f, 1};
        dropdown = box->object()->AddComponent<Dropdown>();
        dropdown->AddOptions({{"1280 x 720", nullptr}, {"1920 x 1080", nullptr}});
    });
    t->LoadScene("Options");
    t->RunFrame();
    // The scene's builder sets `dropdown`, so null here means that the builder has not run.
    ASSERT_NE(dropdown, nullptr);
    // Show needs a frame before the rows are asked for their place, and the capture takes one
    // more. Item 1 is the second option.
    dropdown->Show();
    t->RunFrame();
    Rect row;
    ASSERT_TRUE(dropdown->ItemScreenRect(1, row));
    platform->renderer->CaptureNextFrame();
    t->RunFrame();
    const auto& px = platform->renderer->capture();
    auto luma = [&](int x, int y) {  // y from the bottom; the capture's first row is the top
        const size_t i = (static_cast<size_t>(359 - y) * 640 + static_cast<size_t>(x)) * 4;
        return (px[i] * 299 + px[i + 1] * 587 + px[i + 2] * 114) / 1000;
    };
    int light = 0, ink = 0;
    for (int y = static_cast<int>(row.yMin()) + 2; y < static_cast<int>(row.yMax()) - 2; ++y)
        for (int x = static_cast<int>(row.xMin()) + 2; x < static_cast<int>(row.xMax()) - 2; ++x) {
            // Values from 90 to 200, such as the blended edges of glyphs, count for neither side.
            // The dropdown's own box has a luma of 62, so it could not pass for the light row.
            const int l = luma(x, y);
            light += l > 200;
            ink += l < 90;
        }
    EXPECT_GT(light, 500) << "the row's background";
    EXPECT_GT(ink, 30) << "the option's text";
}

TEST_F(Window, ClosingTheWindowEndsTheRun) {
    ASSERT_TRUE(Open(640, 360));
    t->RunFrame();
    // Checked after a frame of its own, so the quit seen below can only come from the close
    // request.
    EXPECT_FALSE(t->quitRequested());
    platform->window().RequestClose();  // as the close button does
    t->RunFrame();
    EXPECT_TRUE(t->quitRequested());
}

}  // namespace
