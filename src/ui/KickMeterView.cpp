#include "ui/KickMeterView.h"

#include "match/KickControlScript.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "ui/MatchStyle.h"

namespace kestrune {

namespace {

constexpr int kCanvasOrder = 6;  // over the on-field HUD, under the windows
// The meter's own units: the power marker's y runs over the power bar, the aim marker's x
// over the aim bar at its height; the panel's origin is its bottom centre.
constexpr plat::Vector2 kPanelSize{190.0f, 430.0f};
constexpr plat::Vector2 kPanelAt{-140.0f, 40.0f};  // from the screen's lower right corner
constexpr float kPowerWidth = 44.0f;
constexpr float kAimHeight = 30.0f;
constexpr float kStraight = 0.2f;  // of the aim bar's half: kicks that fly straight enough

constexpr plat::Color kWeak{0.2f, 0.78f, 0.3f, 1.0f};
constexpr plat::Color kStrong{0.95f, 0.22f, 0.15f, 1.0f};
constexpr plat::Color kMarker{1.0f, 1.0f, 1.0f, 1.0f};
constexpr plat::Color kZone{0.2f, 0.78f, 0.3f, 0.9f};

// A rectangle of the meter whose centre is at `at` in the meter's units.
plat::Object* Bar(plat::Object* parent, const char* name, plat::Vector2 at, plat::Vector2 size, plat::Color c) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    auto* rt = plat::RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    o->localPosition = {at.x, at.y, 0.0f};
    style::Rect(o, c);
    return o;
}

// A marker the script moves: keeps its position, gains the meter's anchoring and a look.
void Marker(plat::Object* o, plat::Object* meter, plat::Vector2 size) {
    const plat::Vector3 at = o->localPosition;
    // Taken out and put back: drawn last, over the bars.
    o->SetParent(nullptr, false);
    o->SetParent(meter, false);
    auto* rt = plat::RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    o->localPosition = at;
    style::Rect(o, kMarker);
}

}  // namespace

KickMeterView* KickMeterView::Build(plat::Engine& e, KickControlScript& kick) {
    plat::Object* canvas = e.CreateObject("kickMeterCanvas");
    plat::RectTransform::Of(canvas);
    style::MakeCanvas(canvas, kCanvasOrder);
    auto* view = canvas->AddComponent<KickMeterView>();
    view->kick = &kick;
    plat::Object* meter = kick.kickMeter.get();
    if (!meter) return view;
    meter->SetParent(canvas, false);
    auto* rt = plat::RectTransform::Of(meter);
    rt->anchorMin = rt->anchorMax = {1.0f, 0.0f};
    rt->pivot = {0.5f, 0.0f};
    rt->sizeDelta = kPanelSize;
    rt->SetAnchoredPosition(kPanelAt);
    style::Rect(meter, style::kPanelStrong);

    const float powerMin = static_cast<float>(kick.powerMin), powerMax = static_cast<float>(kick.powerMax);
    const float powerMid = (powerMin + powerMax) * 0.5f, powerSpan = powerMax - powerMin;
    const float aimY = static_cast<float>(kick.aimBarY);
    const float aimSpan = static_cast<float>(kick.aimMax - kick.aimMin);
    Bar(meter, "powerTrack", {0.0f, powerMid}, {kPowerWidth, powerSpan}, style::kTrack);
    plat::Object* fill = Bar(meter, "powerFill", {0.0f, powerMid}, {kPowerWidth, powerSpan}, kWeak);
    view->powerFill = fill->GetComponent<plat::Image>();
    view->powerFill->type = plat::ImageType::Filled;
    view->powerFill->fillMethod = plat::FillMethod::Vertical;
    view->powerFill->SetFillAmount(0.0f);
    style::Label(meter, "powerLabel", "POWER", {0.0f, 0.0f}, {kPanelSize.x, 30.0f}, style::kSmallFont)
        ->object()
        ->localPosition = {0.0f, powerMin - 28.0f, 0.0f};
    Bar(meter, "aimTrack", {0.0f, aimY}, {aimSpan + 10.0f, kAimHeight}, style::kTrack);
    Bar(meter, "aimStraight", {0.0f, aimY}, {aimSpan * kStraight, kAimHeight}, kZone);
    style::Label(meter, "aimLabel", "AIM", {0.0f, 0.0f}, {kPanelSize.x, 30.0f}, style::kSmallFont)
        ->object()
        ->localPosition = {0.0f, aimY + kAimHeight * 0.5f + 18.0f, 0.0f};
    if (kick.powerBar) Marker(kick.powerBar.get(), meter, {kPowerWidth + 16.0f, 8.0f});
    if (kick.aimBar) Marker(kick.aimBar.get(), meter, {8.0f, kAimHeight + 14.0f});
    return view;
}

void KickMeterView::OnLateFrame() {
    const KickControlScript* k = kick.get();
    if (!k || !k->shown() || !powerFill || !k->powerBar) return;
    const float span = static_cast<float>(k->powerMax - k->powerMin);
    const float f = span > 0.0f ? plat::Mathf::Clamp01((k->powerBar->localPosition.y - k->powerMin) / span) : 0.0f;
    powerFill->SetFillAmount(f);
    powerFill->color = plat::Color::Lerp(kWeak, kStrong, f);
}

}  // namespace kestrune
