// The windows' panels stay on the screen and clear of the score bug at both window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../windows/WindowsFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using namespace kestrune;
using kestrune::plat::UiTest;

namespace {

// An axis-aligned rectangle with x0 <= x1 and y0 <= y1, as On builds it. Overlaps uses strict
// comparisons, so boxes that merely share an edge do not count: x spans 0 to 10 and 10 to 20 are
// clear of each other.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class HudLayout : public test::WindowsFixture {
protected:
    // A path that finds nothing fails the expectation and yields an all-zero box, so the remaining
    // checks still run instead of dereferencing null.
    Box On(const std::string& path) {
        plat::Object* o = UiTest::Find(*t, path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        plat::Vector3 c[4];
        plat::RectTransform::Of(o)->GetWorldCorners(c);
        // Seeded from the first corner, not from zeros: a panel spanning x 300 to 900 would
        // otherwise report x0 as 0. Taking minima and maxima also makes the corner order
        // irrelevant.
        Box b{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const auto& p : c) {
            b.x0 = std::min(b.x0, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x);
            b.y1 = std::max(b.y1, p.y);
        }
        return b;
    }
};

TEST_F(HudLayout, WindowsClearTheScoreBugAndStayOnScreen) {
    const struct {
        const char* panel;
        void (*open)(GUIManager&);
    } windows[] = {
        {"mainPauseWindow", [](GUIManager& g) { g.ShowPauseWindow(); }},
        {"optionsWindow", [](GUIManager& g) { g.ShowPauseWindow(); g.ShowOptions(); }},
        {"gameStatsWindow", [](GUIManager& g) { g.ShowGameStats(); }},
        {"playerStatsWindow/panel", [](GUIManager& g) { g.ShowPlayerStats(); }},
        {"matchupWindow/panel", [](GUIManager& g) { g.InitMatchupWindow(); }},
        {"formationSubs/panel", [](GUIManager& g) { g.ShowFormationSubs(); }},
    };
    for (const auto& size : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.first));
        t->Use<plat::Screen>().SetResolution(size.first, size.second, false);
        for (const auto& w : windows) {
            SCOPED_TRACE(w.panel);
            // Each case starts with the previous case's window closed, since the windows are
            // opened one after another on the same HUD.
            gui->HideAllMenus();
            gui->HideMatchupWindow();
            w.open(*gui);
            t->RunFrame();
            // The resolution and the open window have just changed, so a layout pass runs before
            // any corners are read.
            t->Use<plat::UISystem>().Layout();
            const Box panel = On(w.panel);
            const Box bug = On("scoreBug");
            EXPECT_FALSE(panel.Overlaps(bug));
            EXPECT_GE(panel.x0, 0.0f);
            EXPECT_GE(panel.y0, 0.0f);
            // World corners are compared directly with the window size, which relies on one canvas
            // unit being one pixel.
            EXPECT_LE(panel.x1, static_cast<float>(size.first));
            EXPECT_LE(panel.y1, static_cast<float>(size.second));
        }
    }
}

}  // namespace
