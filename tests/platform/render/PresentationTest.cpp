/*
 * Exercises the presentation services of a headless engine: material ownership, scene lighting
 * settings, screen changes, and the handling of web addresses and quitting. Each test starts its
 * own engine and fetches the service from it or adds renderers to its objects. Results are read
 * back from the services' own records, such as the screen requests and opened addresses, and from
 * the engine's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Application.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

TEST(MeshRenderer, WritingTheMaterialMakesTheRenderersOwnCopy) {
    test::TestEngine t;
    auto hair = std::make_shared<Material>("hair");
    hair->color = Color::black();
    auto* a = t->CreateObject("a")->AddComponent<MeshRenderer>(hair);
    auto* b = t->CreateObject("b")->AddComponent<MeshRenderer>(hair);

    // Merely calling material() is enough to make the copy, which then takes the place of hair as
    // a's shared material. The name is carried over, while b keeps pointing at hair.
    a->material().color = Color(1, 0, 0);
    EXPECT_TRUE(a->ownsMaterial());
    EXPECT_NE(a->sharedMaterial(), hair);
    EXPECT_EQ(a->sharedMaterial()->name, "hair");
    EXPECT_EQ(hair->color, Color::black()) << "the shared material is untouched";
    EXPECT_EQ(b->sharedMaterial(), hair);
    Material* own = &a->material();
    EXPECT_EQ(own, &a->material()) << "one copy, made once";

    // Assigning a shared material shares it again; the next write copies again.
    auto blonde = std::make_shared<Material>("blonde");
    a->SetSharedMaterial(blonde);
    EXPECT_FALSE(a->ownsMaterial());
    a->material().color = Color::white();
    EXPECT_NE(a->sharedMaterial(), blonde);
}

TEST(RenderSystem, SkyAndFogBelongToTheActiveScene) {
    test::TestEngine t;
    // This scene leaves the fog alone, so fog seen while it is active must come from elsewhere.
    t->RegisterScene("Game", [](Engine& e) { e.CreateObject("field"); });
    // A lighting scene loaded on top dresses the active scene.
    t->RegisterScene("Night", [](Engine& e) {
        // Night is loaded additively, so Game is still the active scene and these settings are
        // written to Game's.
        RenderSettings& s = e.Use<RenderSystem>().sceneSettings();
        s.fog = true;
        s.fogColor = Color(0.1f, 0.1f, 0.2f);
    });
    t->RegisterScene("Title Screen", [](Engine& e) { e.CreateObject("menu"); });
    RenderSystem& rs = t->Use<RenderSystem>();

    t->LoadScene("Game");
    // A frame is run after each load before anything is checked, so the load has taken effect by
    // then.
    t->RunFrame();
    t->LoadScene("Night", LoadMode::Additive);
    t->RunFrame();
    EXPECT_EQ(t->activeSceneName(), "Game");
    EXPECT_TRUE(rs.sceneSettings().fog);

    t->LoadScene("Title Screen");
    t->RunFrame();
    EXPECT_FALSE(rs.sceneSettings().fog);
    t->LoadScene("Game");
    t->RunFrame();
    EXPECT_FALSE(rs.sceneSettings().fog) << "a scene loaded again starts without the old night";
    EXPECT_TRUE(rs.renderer().headless());
    // The cast to a reference throws if the renderer is of another type, which fails the test at
    // this point.
    auto& null = dynamic_cast<NullRenderer&>(rs.renderer());
    // One rendered frame for each of the four RunFrame calls above.
    EXPECT_EQ(null.framesRendered(), 4u);
}

TEST(Screen, ChangesAreAppliedAndRecorded) {
    test::TestEngine t;
    Screen& s = t->Use<Screen>();
    ASSERT_FALSE(s.resolutions().empty());
    EXPECT_TRUE(s.SetResolution(1280, 720, true));
    EXPECT_EQ(s.width(), 1280);
    EXPECT_EQ(s.height(), 720);
    EXPECT_TRUE(s.fullScreen());
    s.SetFullScreen(false);
    // A refused size changes nothing and is not recorded. That is why only two requests are
    // expected: the change to 1280x720 and the switch out of full screen, which repeats the
    // current size.
    EXPECT_FALSE(s.SetResolution(0, 720, false));
    EXPECT_TRUE(t->log.Contains("Screen size refused: 0x720"));
    EXPECT_EQ(s.width(), 1280);
    ASSERT_EQ(s.requests().size(), 2u);
    EXPECT_EQ(s.requests()[0], (ScreenRequest{{1280, 720, 60}, true}));
    EXPECT_EQ(s.requests()[1], (ScreenRequest{{1280, 720, 60}, false}));
}

TEST(Application, OnlyWebAddressesAreOpened) {
    test::TestEngine t;
    Application& app = t->Use<Application>();
    std::vector<std::string> handed;
    // Returning true means a false from OpenURL can only come from its own check of the address.
    // The handler holds handed by reference, so both live in the same test.
    app.openUrlHandler = [&](const std::string& u) {
        handed.push_back(u);
        return true;
    };
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/mods?page=2", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"-https://example.org", false},
        {"https:///no-host", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(app.OpenURL(c.url), c.opens) << c.url;
    // The handler saw the two accepted addresses in order and unaltered, so the refused ones never
    // reached it.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/mods?page=2", "HTTP://example.org"}));
    EXPECT_EQ(app.openedUrls(), handed);
    EXPECT_TRUE(t->log.Contains("Web address refused: file:///etc/passwd"));

    app.Quit();
    EXPECT_EQ(app.quitRequests(), 1);
    EXPECT_TRUE(t->quitRequested());
}

}  // namespace
