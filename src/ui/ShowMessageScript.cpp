/*
 * Shows a short message by running two overlaid texts through a countdown of frames. OnStart
 * builds whichever text is not wired, ShowMessage resets both and arms the timer, and OnFrame does
 * the fading and finally hides them. A message that arrives during another restarts the whole
 * sequence.
 */
#include "ui/ShowMessageScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/MatchStyle.h"

namespace kestrune {

namespace {

constexpr int kCanvasOrder = 30;  // over the panels and windows: a banner is brief
constexpr plat::Vector2 kBannerSize{1000.0f, 120.0f};
constexpr float kBannerY = 120.0f;  // above the middle, clear of the play-call panel's plays

plat::Text* BannerText(plat::Object* parent, const char* name, int fontSize) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    auto* rt = plat::RectTransform::Of(o);
    rt->sizeDelta = kBannerSize;
    o->localPosition = {0.0f, kBannerY, 0.0f};
    auto* t = o->AddComponent<plat::Text>();
    t->fontSize = fontSize;
    t->alignment = plat::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    o->SetActive(false);
    return t;
}

// The clamp matters because the fade keeps subtracting after alpha has reached zero.
void Whiten(plat::Text& t, float alpha) { t.color = plat::Color{1.0f, 1.0f, 1.0f, std::max(alpha, 0.0f)}; }

}  // namespace

void ShowMessageScript::OnCreate() {
    // Only the instance that wins the claim also becomes the banner the match code reaches through
    // MatchBanner.
    if (plat::ClaimFirst(self, this)) MatchBanner::self = this;
}

void ShowMessageScript::OnStart() {
    alphaAdjust = 0.02f;
    showingText = false;
    BuildDefaultWidgets();
}

void ShowMessageScript::BuildDefaultWidgets() {
    if (staticText && fadingText) return;
    plat::Engine& e = engine();
    plat::Object* root = e.CreateObject("messageCanvas", object());
    plat::RectTransform::Of(root);
    style::MakeCanvas(root, kCanvasOrder);
    if (!staticText) staticText = BannerText(root, "staticText", kStaticFontSize);
    if (!fadingText) fadingText = BannerText(root, "fadingText", kFadingFontSize);
}

void ShowMessageScript::ShowMessage(const std::string& m) {
    // Recorded before the widget check, so the request can be read back even when there is nothing
    // to draw it on.
    lastMessage = m;
    if (!staticText || !fadingText) return;
    staticText->text = m;
    fadingText->text = m;
    Whiten(*staticText, 1.0f);
    Whiten(*fadingText, 1.0f);
    fadingText->fontSize = kFadingFontSize;
    staticText->object()->SetActive(true);
    fadingText->object()->SetActive(true);
    showTimer = kShowFrames;
    showingText = true;
}

void ShowMessageScript::OnFrame() {
    if (!showingText) return;
    // The old value picks the phase. Frames 90 to 32 are 59 steps: the copy grows from 40 to 158
    // and is transparent after about 50 of them. Frame 31 empties it, and frames 30 to 1 take the
    // message from alpha 1.0 to about 0.4, where it is switched off.
    const int before = showTimer--;
    if (before >= 32) {
        if (fadingText) {
            Whiten(*fadingText, fadingText->color.a - alphaAdjust);
            fadingText->fontSize += 2;
        }
    } else if (before == 31) {
        if (fadingText) fadingText->text.clear();
    } else if (staticText) {
        Whiten(*staticText, staticText->color.a - alphaAdjust);
    }
    if (showTimer <= 0) {
        showingText = false;
        if (staticText) staticText->object()->SetActive(false);
        if (fadingText) fadingText->object()->SetActive(false);
    }
}

}  // namespace kestrune
