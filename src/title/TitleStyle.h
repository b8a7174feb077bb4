#pragma once
// The title menu's widgets in the look of the match screens (ui/MatchStyle.h), with what the
// title adds: dropdowns, the pages' vertical button lists and scrolling lists.
#include <algorithm>
#include <string>

#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "ui/MatchStyle.h"

namespace kestrune::title {

// A dropdown with its caption (child "label").
inline plat::Dropdown* MakeDropdown(plat::Object* parent, const std::string& name, plat::Vector2 pos,
                                    plat::Vector2 size) {
    plat::Object* o = style::Node(parent, name, pos, size);
    plat::Image* bg = style::Rect(o, plat::Color::white(), true);
    auto* d = o->AddComponent<plat::Dropdown>();
    d->targetGraphic = bg;
    style::ControlColours(*d);
    d->captionText = style::Label(o, "label", "", {0.0f, 0.0f}, size, style::kBodyFont);
    return d;
}

// Controls one above the other, linked for up and down moves (the ends go nowhere further).
inline void LinkColumn(plat::Selectable* const* controls, int count) {
    for (int i = 0; i < count; ++i)
        controls[i]->SetExplicitNavigation(i > 0 ? controls[i - 1] : nullptr, i + 1 < count ? controls[i + 1] : nullptr,
                                           nullptr, nullptr);
}

struct ScrollList {
    plat::ScrollView* view;
    plat::Object* content;  // `contentHeight` tall, placed from its top
    plat::Scrollbar* bar;
};

// A vertical list `view` big at `pos`, shown from its top, with its scroll bar (`barName`) just
// right of it; the wheel scrolls it over the view.
inline ScrollList MakeScrollList(plat::Object* parent, const std::string& name, const std::string& barName,
                                 plat::Vector2 pos, plat::Vector2 view, float contentHeight) {
    plat::Object* viewObject = style::Node(parent, name, pos, view);
    auto* scroll = viewObject->AddComponent<plat::ScrollView>();
    scroll->horizontal = false;
    plat::Object* content = style::Node(viewObject, "content", {0.0f, 0.0f}, {view.x, contentHeight});
    plat::RectTransform* rt = plat::RectTransform::Of(content);
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    scroll->content = rt;
    plat::Object* bar = style::Node(parent, barName, {pos.x + view.x / 2.0f + 18.0f, pos.y}, {16.0f, view.y});
    style::Rect(bar, style::kTrack, true);
    auto* sb = bar->AddComponent<plat::Scrollbar>();
    sb->direction = plat::SliderDirection::BottomToTop;
    plat::Object* handle = style::Node(bar, "handle", {0.0f, 0.0f}, {16.0f, 60.0f});
    style::Rect(handle, style::kAccent);
    sb->handleRect = plat::RectTransform::Of(handle);
    sb->SetSize(std::min(1.0f, view.y / contentHeight));
    sb->SetValueWithoutNotify(1.0f);
    scroll->verticalScrollbar = sb;
    return {scroll, content, sb};
}

}  // namespace kestrune::title
