#pragma once
// The title menu's widgets in the look of the match screens (ui/MatchStyle.h), with what the
// title adds: dropdowns and the pages' vertical button lists.
#include <string>

#include "platform/ui/Dropdown.h"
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

}  // namespace kestrune::title
