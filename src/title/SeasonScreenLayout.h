#pragma once
// Where the season's sub-screens sit on the home panel (over the standings) and the scrolling
// list two of them use.
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Scrollbar.h"

namespace kestrune::season_layout {

inline constexpr plat::Vector2 kScreenAt{170.0f, -80.0f};
inline constexpr plat::Vector2 kScreenSize{864.0f, 500.0f};

struct ScrollList {
    plat::Object* content;
    plat::Scrollbar* bar;
};

// A vertical list of the given view size at `at`, its content `contentHeight` tall and shown
// from its top, with its scroll bar to the right; the wheel scrolls it over the view.
ScrollList BuildScrollList(plat::Object* parent, const std::string& name, plat::Vector2 at, plat::Vector2 view,
                           float contentHeight);
// A row of a list's content, placed from the content's top.
plat::Object* ListRow(plat::Object* content, const std::string& name, plat::Vector2 size);

}  // namespace kestrune::season_layout
