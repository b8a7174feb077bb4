/*
 * Runs the splash as one routine that starts a fade or the scene load and then waits on game time
 * while it plays.
 */
#include "title/SplashScript.h"

#include "platform/core/Engine.h"

namespace kestrune {

namespace {

constexpr float kFade = 1.0f;

void Fade(const plat::Ref<plat::Image>& image, float alpha) {
    if (image) image->CrossFadeAlpha(alpha, kFade, false);
}

void SetAlpha(const plat::Ref<plat::Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

}  // namespace

void SplashScript::OnStart() {
    // Needed before Sequence loads the title: the routine belongs to this object and still has its
    // last wait and the Destroy ahead.
    object()->KeepAcrossLoads();
    StartRoutine(Sequence());
}

plat::Routine SplashScript::Sequence() {
    ShowCurtainAndClear();
    co_await plat::WaitGame(0.5);
    Fade(topLogo, 1.0f);
    co_await plat::WaitGame(1.0);
    Fade(bottomLogo, 1.0f);
    co_await plat::WaitGame(3.0);
    LoadTitleUnderCurtain();
    co_await plat::WaitGame(1.0);
    engine().Destroy(object());
}

void SplashScript::ShowCurtainAndClear() {
    if (container) container->SetActive(true);
    SetAlpha(topLogo, 0.0f);
    SetAlpha(bottomLogo, 0.0f);
    // Set opaque at once, so the fade below has black to clear.
    SetAlpha(curtain, 1.0f);
    Fade(curtain, 0.0f);
}

void SplashScript::LoadTitleUnderCurtain() {
    engine().LoadScene(kNextScene);
    Fade(curtain, 1.0f);
}

}  // namespace kestrune
