/*
 * Builds the splash's object tree in one batch and hands its parts to a SplashScript, which drives
 * them from there. The visible parts hang under one container, created from back to front: ground,
 * logos, curtain. The container is switched off at the end of the build, so nothing shows until it
 * is activated.
 */
#include "scenes/SplashScene.h"

#include "data/ContentBootstrap.h"
#include "data/ProceduralArt.h"
#include "platform/core/Engine.h"
#include "scenes/PersistentManagers.h"
#include "title/SplashScript.h"
#include "ui/MatchStyle.h"

namespace kestrune {

namespace {

// Draws the word into a picture of half the rect's size on both axes: the 720 by 180 logo is made
// from a 360 by 90 bitmap. It takes no pointer hits.
plat::Image* Logo(plat::Object* parent, const char* name, const char* word, plat::Vector2 pos, plat::Vector2 size,
                  Rgb ink) {
    plat::Object* o = style::Node(parent, name, pos, size);
    const int w = static_cast<int>(size.x / 2.0f), h = static_cast<int>(size.y / 2.0f);
    auto* image = o->AddComponent<plat::Image>(ProceduralArt::Wordmark(word, w, h, ink)->Sprite());
    image->raycastTarget = false;
    return image;
}

}  // namespace

plat::Ref<SplashScript> BuildSplashScene(plat::Engine& engine) {
    ContentBootstrap::Ensure(engine);
    engine.BeginBatch();
    PersistentManagers::Ensure(engine);
    plat::Object* root = engine.CreateObject("Splash");
    style::MakeCanvas(root, kSplashSortingOrder);
    auto* splash = root->AddComponent<SplashScript>();
    plat::Object* container = style::Fill(root, "container");
    // Behind the logos, so that the screen is black once the curtain has cleared.
    style::Rect(style::Fill(container, "ground"), plat::Color::black());
    splash->topLogo = Logo(container, "topLogo", "KESTRUNE", {0.0f, 70.0f}, {720.0f, 180.0f}, {255, 200, 46});
    splash->bottomLogo = Logo(container, "bottomLogo", "AMERICAN FOOTBALL", {0.0f, -110.0f}, {640.0f, 80.0f},
                              {235, 235, 240});
    // Created after the logos so that it covers them.
    splash->curtain = style::Rect(style::Fill(container, "curtain"), plat::Color::black());
    splash->container = container;
    container->SetActive(false);
    engine.EndBatch();
    return splash;
}

void RegisterSplashScene(plat::Engine& engine) {
    engine.RegisterScene(kSplashScene, [](plat::Engine& e) { BuildSplashScene(e); });
}

}  // namespace kestrune
