#pragma once
// The look shared by the match screens: a broadcast style of dark translucent panels with
// white text and a gold accent, laid out on a 1280 x 720 reference canvas that scales to the
// window. The helpers build named widget objects (rectangle, graphic, control) in code; every
// position is the widget's centre relative to its parent's centre, y up.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace kestrune::style {

using plat::Color;
using plat::Vector2;

inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;

inline constexpr Color kPanel{0.0f, 0.0f, 0.0f, 0.65f};
inline constexpr Color kPanelStrong{0.03f, 0.05f, 0.09f, 0.88f};
// Windows that carry text are opaque: nothing behind them shows through their rows.
inline constexpr Color kWindow{0.03f, 0.05f, 0.09f, 1.0f};
inline constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr Color kRowStripe{1.0f, 1.0f, 1.0f, 0.06f};
inline constexpr Color kHeaderBar{0.09f, 0.13f, 0.22f, 0.95f};
inline constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kTextDim{0.74f, 0.78f, 0.84f, 1.0f};
inline constexpr Color kAccent{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr Color kButton{0.16f, 0.21f, 0.31f, 0.95f};
inline constexpr Color kButtonHover{0.26f, 0.34f, 0.5f, 1.0f};
inline constexpr Color kButtonPressed{0.1f, 0.13f, 0.2f, 1.0f};
inline constexpr Color kButtonSelected{0.78f, 0.58f, 0.1f, 1.0f};
inline constexpr Color kTrack{0.22f, 0.25f, 0.3f, 1.0f};
inline constexpr Color kTimeoutLight{1.0f, 0.84f, 0.25f, 1.0f};

inline constexpr int kTitleFont = 28;
inline constexpr int kBodyFont = 18;
inline constexpr int kSmallFont = 15;
inline constexpr float kButtonHeight = 42.0f;

// A widget object centred at `pos` in its parent, of the given size.
inline plat::Object* Node(plat::Object* parent, const std::string& name, Vector2 pos, Vector2 size) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    plat::RectTransform* rt = plat::RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return o;
}

// A widget object stretched over its whole parent.
inline plat::Object* Fill(plat::Object* parent, const std::string& name) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    plat::RectTransform* rt = plat::RectTransform::Of(o);
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return o;
}

// The overlay canvas of a screen, scaled from the reference canvas to the window.
inline void MakeCanvas(plat::Object* o, int sortingOrder) {
    auto* scaler = o->AddComponent<plat::CanvasScaler>();
    scaler->uiScaleMode = plat::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kCanvasWidth, kCanvasHeight};
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = o->AddComponent<plat::Canvas>();
    canvas->sortingOrder = sortingOrder;
}

inline plat::Image* Rect(plat::Object* o, Color c, bool takesPointer = false) {
    auto* image = o->AddComponent<plat::Image>();
    image->color = c;
    image->raycastTarget = takesPointer;
    return image;
}

// A panel: a coloured rectangle that keeps the pointer from what lies below it.
inline plat::Object* Panel(plat::Object* parent, const std::string& name, Vector2 pos, Vector2 size,
                           Color c = kPanel) {
    plat::Object* o = Node(parent, name, pos, size);
    Rect(o, c, true);
    return o;
}

inline plat::Text* Label(plat::Object* parent, const std::string& name, const std::string& text, Vector2 pos,
                         Vector2 size, int fontSize = kBodyFont,
                         plat::TextAnchor align = plat::TextAnchor::MiddleCenter, Color c = kText) {
    auto* t = Node(parent, name, pos, size)->AddComponent<plat::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = c;
    t->raycastTarget = false;
    return t;
}

inline void ControlColours(plat::Selectable& s) {
    s.colors.normalColor = kButton;
    s.colors.highlightedColor = kButtonHover;
    s.colors.pressedColor = kButtonPressed;
    s.colors.selectedColor = kButtonSelected;
    s.colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
}

// A push button with a centred label (its child "label").
inline plat::Button* MakeButton(plat::Object* parent, const std::string& name, const std::string& label, Vector2 pos,
                                Vector2 size, int fontSize = kBodyFont) {
    plat::Object* o = Node(parent, name, pos, size);
    plat::Image* bg = Rect(o, Color::white(), true);
    auto* b = o->AddComponent<plat::Button>();
    b->targetGraphic = bg;
    ControlColours(*b);
    Label(o, "label", label, {0.0f, 0.0f}, size, fontSize);
    return b;
}

// A horizontal slider: a track, a gold fill and a white handle.
inline plat::Slider* MakeSlider(plat::Object* parent, const std::string& name, Vector2 pos, Vector2 size, float min,
                                float max, float value) {
    plat::Object* o = Node(parent, name, pos, size);
    Rect(o, kTrack, true);
    auto* s = o->AddComponent<plat::Slider>();
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetValueWithoutNotify(value);
    plat::Object* fill = Fill(o, "fill");
    Rect(fill, kAccent);
    s->fillRect = plat::RectTransform::Of(fill);
    plat::Object* handle = Node(o, "handle", {0.0f, 0.0f}, {14.0f, size.y + 10.0f});
    plat::Image* knob = Rect(handle, Color::white());
    s->handleRect = plat::RectTransform::Of(handle);
    s->targetGraphic = knob;
    s->colors.normalColor = kText;
    s->colors.highlightedColor = kAccent;
    s->colors.selectedColor = kAccent;
    s->colors.pressedColor = kTextDim;
    s->SetValueWithoutNotify(value);  // places the fill and the handle
    return s;
}

// An on/off box with its label to the right (children "check" and "label").
inline plat::Toggle* MakeToggle(plat::Object* parent, const std::string& name, const std::string& label, Vector2 pos,
                                float labelWidth = 120.0f) {
    const float box = 26.0f;
    plat::Object* o = Node(parent, name, pos, {box, box});
    plat::Image* bg = Rect(o, Color::white(), true);
    auto* t = o->AddComponent<plat::Toggle>();
    t->targetGraphic = bg;
    ControlColours(*t);
    plat::Object* check = Node(o, "check", {0.0f, 0.0f}, {box - 10.0f, box - 10.0f});
    t->graphic = Rect(check, kAccent);
    Label(o, "label", label, {box / 2.0f + 8.0f + labelWidth / 2.0f, 0.0f}, {labelWidth, box}, kSmallFont,
          plat::TextAnchor::MiddleLeft);
    return t;
}

}  // namespace kestrune::style
