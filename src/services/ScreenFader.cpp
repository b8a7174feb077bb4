/*
 * Covers the scene with a black image and an optional logo, and loads the next scene once the
 * cover has faded in. FadeIn clears the cover and then hides the whole object; FadeOut shows the
 * object again and loads the scene from a routine running on it. Hiding the object would end that
 * routine, so FadeOut must first stop a pending end of a fade-in. Build creates the object tree
 * with both images disabled.
 */
#include "services/ScreenFader.h"

#include "data/ProceduralArt.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace kestrune {

namespace {

bool Shown(const plat::Image* image) { return image && image->isActiveAndEnabled(); }

plat::RectTransform* Centred(plat::Object* o, plat::Vector2 size) {
    plat::RectTransform* rt = plat::RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

}  // namespace

void ScreenFader::OnCreate() {
    if (!plat::ClaimFirst(self, this)) return;
    // Build leaves the background disabled, so a copy that fails to claim self never blackens the
    // screen.
    if (background) background->SetEnabled(true);
}

void ScreenFader::FadeIn() {
    // An earlier fade-in may have left the object hidden, and the routine started below needs it
    // active.
    object()->SetActive(true);
    if (plat::Image* b = background.get()) {
        // A scene fading in is already there to be used.
        b->raycastTarget = false;
        b->SetAlpha(1.0f);
        b->CrossFadeAlpha(0.0f, fadeTime, false);
    }
    if (plat::Image* l = logo.get(); Shown(l)) {
        l->SetAlpha(1.0f);
        l->CrossFadeAlpha(0.0f, fadeTime, false);
    }
    // Without this, the end of an earlier fade-in would hide the fader in the middle of the new
    // one.
    StopRoutine(fadeInEnd_);
    fadeInEnd_ = StartRoutine(EndFadeIn(fadeTime));
}

void ScreenFader::FadeOut(std::string scene, bool showLogo) {
    // The fade-in's end would hide the fader and, with it, this load.
    StopRoutine(fadeInEnd_);
    fadingOut_ = true;
    object()->SetActive(true);
    if (plat::Image* b = background.get()) {
        // Nothing below is pressed twice while the next scene is on its way.
        b->raycastTarget = true;
        b->SetAlpha(0.0f);
        b->CrossFadeAlpha(1.0f, fadeTime, false);
    }
    if (plat::Image* l = logo.get()) {
        l->SetEnabled(showLogo);
        if (showLogo) {
            l->SetAlpha(0.0f);
            l->CrossFadeAlpha(1.0f, fadeTime, false);
        }
    }
    // The name is moved into the routine, which takes it by value because it runs on after this
    // call has returned.
    StartRoutine(LoadAfterFade(std::move(scene), fadeTime));
}

plat::Routine ScreenFader::EndFadeIn(float seconds) {
    co_await plat::WaitGame(seconds);
    // FadeIn fades any logo that is enabled, so one left on would flash up again at the next
    // fade-in.
    if (logo) logo->SetEnabled(false);
    // Comes last, as hiding the object also stops the routines it runs.
    object()->SetActive(false);
}

plat::Routine ScreenFader::LoadAfterFade(std::string scene, float seconds) {
    co_await plat::WaitGame(seconds);
    engine().LoadScene(scene);
}

ScreenFader* ScreenFader::Build(plat::Engine& engine) {
    plat::Object* root = engine.CreateObject("ScreenFader");
    auto* scaler = root->AddComponent<plat::CanvasScaler>();
    scaler->uiScaleMode = plat::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.0f, 720.0f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<plat::Canvas>()->sortingOrder = kSortingOrder;
    auto* fader = root->AddComponent<ScreenFader>();

    plat::Object* black = engine.CreateObject("background", root);
    plat::RectTransform* rt = plat::RectTransform::Of(black);
    // Anchors at opposite corners with no extra size make the image cover its parent at any screen
    // size.
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = black->AddComponent<plat::Image>();
    image->color = plat::Color::black();
    image->raycastTarget = false;
    image->SetEnabled(false);  // until the fader registers
    fader->background = image;

    plat::Object* mark = engine.CreateObject("logo", root);
    // 360 by 90 keeps the 4 to 1 shape of the 240 by 60 wordmark.
    Centred(mark, {360.0f, 90.0f});
    auto* logoImage = mark->AddComponent<plat::Image>(ProceduralArt::Wordmark("KESTRUNE", 240, 60, {255, 200, 46})->Sprite());
    logoImage->raycastTarget = false;
    // Stays off until a FadeOut asks for the logo, so a fade-in before that shows only black.
    logoImage->SetEnabled(false);
    fader->logo = logoImage;
    return fader;
}

}  // namespace kestrune
