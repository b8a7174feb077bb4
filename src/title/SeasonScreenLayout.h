#pragma once
// Where the season's sub-screens sit on the home panel (over the standings), and the rows of
// their scrolling lists.
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "title/SeasonPanels.h"
#include "title/TitleStyle.h"

namespace kestrune::season_layout {

inline constexpr plat::Vector2 kScreenAt{170.0f, -80.0f};
inline constexpr plat::Vector2 kScreenSize{864.0f, 500.0f};

// Sub-screen T on the home panel, named `name`; its builder hides it when done.
template <class T>
T* NewScreen(SeasonHomePanel& home, const char* name) {
    plat::Object* screen = style::Panel(home.object(), name, kScreenAt, kScreenSize, style::kPanelStrong);
    auto* s = screen->AddComponent<T>();
    s->home = &home;
    s->main = home.main;
    return s;
}

// A row of a list's content, placed from the content's top.
plat::Object* ListRow(plat::Object* content, const std::string& name, plat::Vector2 size);

}  // namespace kestrune::season_layout
