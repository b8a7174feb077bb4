#pragma once
// Base of the widgets that draw (Text, Image). The drawn colour is `color` times the tint times
// the alpha of the fade groups above. The tint is what fades and selection states change: its
// alpha is the render alpha, set at once with SetAlpha or faded with CrossFadeAlpha; its colour
// is faded by the selection states of a control. Fades run in game seconds unless they ignore
// the time scale; a new fade replaces the running one, and a graphic that stops being live
// keeps its current tint and drops its fade.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace kestrune::plat {

class RectTransform;

class Graphic : public Component {
public:
    // The late callback only runs fades: idle until one starts.
    Graphic() { SetCallbackIdle(kLateFrameCallback, true); }

    Color color = Color::white();
    // Takes the pointer (and so keeps it from what lies below).
    bool raycastTarget = true;

    // The render alpha, at once.
    void SetAlpha(float alpha);
    float GetAlpha() const { return tint_.a; }
    Color tint() const { return tint_; }
    void SetTint(Color tint);

    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    bool fading() const { return fading_; }

    // color * tint * the fade groups' alpha.
    Color DisplayColor() const;
    RectTransform* rectTransform() const;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void StartFade(Color target, float duration, bool ignoreTimeScale, bool rgb, bool alpha);
    void SetFading(bool on) {
        fading_ = on;
        SetCallbackIdle(kLateFrameCallback, !on);
    }

    Color tint_ = Color::white();
    Color fadeFrom_;
    Color fadeTo_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeRgb_ = false;
    bool fadeAlpha_ = false;
    bool fadeUnscaled_ = false;
    bool fading_ = false;
};

}  // namespace kestrune::plat
