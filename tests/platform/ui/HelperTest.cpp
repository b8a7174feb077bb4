/*
 * Exercises the UiTest helpers: lookup by path, reading text, listing what is shown, and clicking.
 * The first test builds one visible and one hidden window, asks the helpers about both and counts
 * the recorded calls at the end. The second drives the pointer by hand, to pin down that a click
 * needs its press and its release on the same button, still shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class Helpers : public test::UiFixture {};

TEST_F(Helpers, FindReadClickAndListByPath) {
    Object* matchup = Panel("matchupWindow", nullptr, {0, 0}, {500, 300});
    Button* start = MakeButton("startButton", matchup, {0, -100});
    start->onClick.AddListener(Ref<Component>(ops), "StartAIVsAIGame", 0);
    Object* title = Panel("homeTeamTxt", matchup, {0, 100}, {300, 40});
    title->AddComponent<Text>("OSPREYS");
    Object* stats = Panel("gameStatsWindow", nullptr, {0, 0}, {500, 300});
    MakeButton("gsw_closeButton", stats, {0, 0});
    stats->SetActive(false);
    t->RunFrame();

    // A path may leave out leading ancestors, so the short and the full form name the same object.
    EXPECT_EQ(UiTest::Find(*t, "matchupWindow/startButton"), start->object());
    EXPECT_EQ(UiTest::Find(*t, "Canvas/matchupWindow/startButton"), start->object());
    EXPECT_EQ(UiTest::Find(*t, "tupWindow/startButton"), nullptr) << "names match whole";
    EXPECT_NE(UiTest::Find(*t, "gsw_closeButton"), nullptr) << "hidden objects are found";
    EXPECT_EQ(UiTest::Find<Button>(*t, "startButton"), start);

    EXPECT_EQ(UiTest::ReadText(*t, "matchupWindow/homeTeamTxt"), "OSPREYS");
    EXPECT_EQ(UiTest::ReadText(*t, "startButton"), "startButton label") << "a button reads as its label";
    EXPECT_EQ(UiTest::ReadText(*t, "nowhere"), std::nullopt);

    const std::vector<std::string> shown = UiTest::ListShown(*t);
    // Compares full paths from the canvas down, unlike Find, which accepts the tail of a path.
    auto has = [&](const char* p) { return std::find(shown.begin(), shown.end(), p) != shown.end(); };
    EXPECT_TRUE(has("Canvas/matchupWindow/startButton"));
    EXPECT_TRUE(has("Canvas/matchupWindow/homeTeamTxt"));
    EXPECT_FALSE(has("Canvas/gameStatsWindow/gsw_closeButton"));

    EXPECT_EQ(UiTest::Tap(*t, "matchupWindow/startButton"), ClickResult::Clicked);
    EXPECT_EQ(UiTest::Click(*t, "matchupWindow/startButton/label"), ClickResult::Clicked)
        << "a label clicks its button";
    EXPECT_EQ(UiTest::Click(*t, "matchupWindow/homeTeamTxt"), ClickResult::NoControl);
    EXPECT_EQ(UiTest::Click(*t, "gsw_closeButton"), ClickResult::Hidden);
    EXPECT_EQ(UiTest::Click(*t, "noSuchButton"), ClickResult::NotFound);
    // One call from the tap and one from the label; the three refused clicks must add none.
    EXPECT_EQ(ops->calls.size(), 2u);
}

TEST_F(Helpers, PressAndReleaseOnDifferentButtonsIsNoClick) {
    Button* a = MakeButton("kickButton", nullptr, {-100, 0});
    Button* b = MakeButton("receiveButton", nullptr, {100, 0});
    a->onClick.AddListener(Ref<Component>(ops), "SelectKickoff", 0);
    b->onClick.AddListener(Ref<Component>(ops), "SelectKickReturn", 0);
    t->RunFrame();
    events().SetPointer(At({-100, 0}), true);
    t->RunFrame();
    // Lets go over the other button: neither the one pressed nor the one under the release may
    // fire.
    events().SetPointer(At({100, 0}), false);
    EXPECT_TRUE(ops->calls.empty());
    // A window closed between press and release takes no click either.
    events().SetPointer(At({100, 0}), true);
    // No frame runs between this and the release, so the release itself has to notice that its
    // target is hidden.
    b->object()->SetActive(false);
    events().SetPointer(At({100, 0}), false);
    EXPECT_TRUE(ops->calls.empty());
}

}  // namespace
