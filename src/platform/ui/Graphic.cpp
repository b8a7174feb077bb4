/*
 * Keeps a tint that multiplies a graphic's own colour, and fades that tint over time. Both
 * cross-fade calls go through StartFade, which records the end points and wakes the late-frame
 * callback. OnLateFrame then interpolates until the fade is complete and puts the callback back to
 * idle.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace kestrune::plat {

void Graphic::SetAlpha(float alpha) { tint_.a = alpha; }

void Graphic::SetTint(Color tint) {
    tint_ = tint;
    SetFading(false);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(tint_.WithAlpha(alpha), duration, ignoreTimeScale, false, true);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    StartFade(target, duration, ignoreTimeScale, true, useAlpha);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale, bool rgb, bool alpha) {
    Color to = tint_;
    if (rgb) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (alpha) to.a = target.a;
    // Zero and negative durations are applied at once, so OnLateFrame never divides by a zero
    // duration.
    if (duration <= 0.0f) {
        tint_ = to;
        SetFading(false);
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeRgb_ = rgb;
    fadeAlpha_ = alpha;
    fadeUnscaled_ = ignoreTimeScale;
    SetFading(true);
}

void Graphic::OnLateFrame() {
    if (!fading_) return;
    const Time& t = engine().time;
    fadeElapsed_ += fadeUnscaled_ ? t.unscaledDeltaTime() : t.deltaTime();
    const float k = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    const Color c = Color::Lerp(fadeFrom_, fadeTo_, k);
    // Only the channels this fade covers are written, so an alpha set during a colour-only fade is
    // kept. At 0.1 of 0.4 seconds, k is 0.25.
    if (fadeRgb_) {
        tint_.r = c.r;
        tint_.g = c.g;
        tint_.b = c.b;
    }
    if (fadeAlpha_) tint_.a = c.a;
    if (k >= 1.0f) SetFading(false);
}

void Graphic::OnDisable() { SetFading(false); }

Color Graphic::DisplayColor() const {
    Color c = color * tint_;
    c.a *= FadeGroup::AlphaAt(object());
    return c;
}

RectTransform* Graphic::rectTransform() const { return object()->GetComponent<RectTransform>(); }

}  // namespace kestrune::plat
