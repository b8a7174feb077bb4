// The play-call panel driven as a player drives it: taps on its widgets by name, through the
// pointer's hit testing on a 1280x720 screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/rules2/Rules2Fixture.h"
#include "platform/render/Screen.h"
#include "controls/ControllerManagerGame.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiTest.h"
#include "ui/MatchStyle.h"
#include "ui/PlaybookManagerDiagram.h"

using namespace kestrune;
using kestrune::plat::ClickResult;
using kestrune::plat::UiTest;

namespace {

// Shared fixture for the panel tests. Tests name widgets by path: P1() prefixes a path inside
// player one's panel, Tap() clicks there and returns the outcome, and Shown() and Read() look at
// the result. Object paths outside that panel, such as those on the field canvas, are passed to
// Tap() and Shown() whole.
class PanelScreen : public test::Rules2Fixture {
protected:
    // The default kind lets TEST_F construct the fixture without arguments, while a derived
    // fixture can ask for another kind of match.
    explicit PanelScreen(QuickMatchType kind = QuickMatchType::PlayerVsAI) : Rules2Fixture(kind) {
        // Taps are hit tested on this screen, and the side-by-side test compares panel edges with
        // the same 1280 and 720, so a new size has to be changed there too.
        t->Use<plat::Screen>().SetSize(1280, 720);
    }
    static std::string P1(const std::string& rest) { return "PanelP1/playbookBG/playsBG/" + rest; }
    ClickResult Tap(const std::string& path) { return UiTest::Tap(*t, path); }
    // False means either that no object has this path or that it or a parent is inactive. A
    // mistyped path therefore satisfies EXPECT_FALSE, so pair such a check with one that expects
    // the same path to be shown.
    bool Shown(const std::string& path) {
        plat::Object* o = UiTest::Find(*t, path);
        return o && o->activeInHierarchy();
    }
    std::string Read(const std::string& path) { return UiTest::ReadText(*t, path).value_or("<none>"); }
    // The panel open on the user's offence (or defence), on page 3.
    void OpenOn(bool offence) {
        // The attacking side and the spot are set before the panel is given its side and opened,
        // so the match and the page agree from the first showing.
        Attacking(offence);
        Spot(30.0f);
        if (offence) p1Panel->SetToOffense();
        else p1Panel->SetToDefense();
        p1Panel->showPlaysUI();
    }
    // All eight slots are compared whatever the page holds. With four plays, slots 0 to 3 must
    // carry their names and slots 4 to 7 must be empty, which catches titles left over from a
    // fuller page.
    void ExpectTitles(const FormationData& page) {
        for (size_t k = 0; k < 8; ++k) {
            const std::string want = k < page.GetPlays().size() ? page.GetPlays()[k]->GetPlayName() : "";
            EXPECT_EQ(Read(P1("play" + std::to_string(k) + "/title")), want) << "title " << k;
        }
    }
};

// The same helpers in a match of two players. P1() still points into player one's panel, so a tap
// on player two's spells out its whole path.
class TwoPlayerPanels : public PanelScreen {
protected:
    TwoPlayerPanels() : PanelScreen(QuickMatchType::PlayerVsPlayer) {}
};

TEST_F(PanelScreen, EachTabShowsItsPageWithTitlesControlsAndMarker) {
    for (bool offence : {true, false}) {
        SCOPED_TRACE(offence ? "offence" : "defence");
        OpenOn(offence);
        const std::string row = offence ? "topSection/offTabs/offTab" : "topSection/defTabs/defTab";
        // The tab of the other side must report Hidden and not Clicked, so a tab left active for
        // the wrong side fails here.
        EXPECT_EQ(Tap(P1(std::string(offence ? "topSection/defTabs/defTab" : "topSection/offTabs/offTab") + "2")),
                  ClickResult::Hidden)
            << "only the served side's tabs are shown";
        const auto& book = offence ? lib->offPlaybookP1 : lib->defPlaybookP1;
        const float* locs = offence ? PlaybookManager::offFormLocs : PlaybookManager::defFormLocs;
        for (int i = 0; i <= PlaybookManager::kSpecialTeamsPage; ++i) {
            SCOPED_TRACE("page " + std::to_string(i));
            // Pages 0 to 6 come from the side's playbook. The page after them is a separate
            // formation in the library, chosen by side, and is not an entry of the book.
            const FormationData* page =
                i < 7 ? book[static_cast<size_t>(i)] : (offence ? &lib->specialOffPlays : &lib->specialDefPlays);
            ASSERT_EQ(Tap(P1(row + std::to_string(i))), ClickResult::Clicked);
            EXPECT_EQ(p1Panel->formation, page);
            EXPECT_EQ(p1Panel->currentFormation, i);
            EXPECT_EQ(Read(P1(row + std::to_string(i) + "/label")), page->GetName());
            ExpectTitles(*page);
            EXPECT_EQ(Shown(P1("play4")), i < 7) << "second row on playbook pages only";
            EXPECT_EQ(Shown(P1("bottomSection/flipBtns")), offence && i < 7);
            EXPECT_TRUE(p1Panel->formIndicator->enabled());
            // The marker sits at the page's table entry less 450: an entry of 450 would put it at
            // x 0, an entry of 500 at x 50.
            EXPECT_FLOAT_EQ(p1Panel->formIndicatorTrans->localPosition.x, locs[i] - 450.0f);
            EXPECT_FLOAT_EQ(p1Panel->formIndicatorTrans->localPosition.y, -66.0f);
            const auto& graphics = offence ? p1Panel->offPlayGraphics : p1Panel->defPlayGraphics;
            // Every page's graphic is checked, not just the current one, so a graphic left on by
            // the previous tab fails too.
            for (int g = 0; g < PlaybookManager::kPages; ++g)
                EXPECT_EQ(graphics[static_cast<size_t>(g)]->activeInHierarchy(), g == i) << "graphic " << g;
        }
        // The loop leaves the special teams page open, and slot 5 belongs to the second row, which
        // that page hides.
        EXPECT_EQ(Tap(P1("play5")), ClickResult::Hidden) << "page 7 has four plays";
    }
}

// One tab lit, the page's: a tab tapped earlier and then left by the pad's stick keeps no light.
TEST_F(PanelScreen, OnlyTheTabOfThePageShownIsLit) {
    OpenOn(true);
    // A missing tab or one without an image counts as unlit, so only the expectation for tab 5
    // also proves that its tab was found.
    const auto lit = [&](int tab) {
        plat::Object* o = UiTest::Find(*t, P1("topSection/offTabs/offTab" + std::to_string(tab)));
        const auto* face = o ? o->GetComponent<plat::Image>() : nullptr;
        return face && face->DisplayColor() == style::kButtonSelected;
    };
    ASSERT_EQ(Tap(P1("topSection/offTabs/offTab2")), ClickResult::Clicked);
    t->RunFrames(30);
    // The page changes by a direct call and not by a tap, so tab 2, the last one tapped, gets no
    // new click that could take its light away.
    p1Panel->SelectOffFormation(5);
    t->RunFrames(30);
    for (int i = 0; i <= PlaybookManager::kSpecialTeamsPage; ++i) EXPECT_EQ(lit(i), i == 5) << "tab " << i;
}

TEST_F(PanelScreen, TheKickPagesHaveNoTabMarkerNoSecondRowAndLockTheTabs) {
    // The lambdas capture nothing, which lets them convert to plain function pointers. That is why
    // the panel and the library are passed in as arguments.
    const struct {
        const char* name;
        void (*force)(PlaybookManager&);
        const char* tab;
        const FormationData* (*page)(const Plays&);
    } cases[] = {
        {"kickoff", [](PlaybookManager& p) { p.ForceKickoffPlays(); }, "topSection/offTabs/offTab2",
         [](const Plays& l) -> const FormationData* { return &l.kickoffPlays; }},
        {"kick return", [](PlaybookManager& p) { p.ForceKickReturnPlays(); }, "topSection/defTabs/defTab2",
         [](const Plays& l) -> const FormationData* { return &l.kickReturnPlays; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.force(*p1Panel);
        p1Panel->showPlaysUI();
        EXPECT_FALSE(p1Panel->formIndicator->enabled());
        EXPECT_FALSE(Shown(P1("play4")));
        ExpectTitles(*c.page(*lib));
        // The tab still takes the click while the kick page is up. The lock shows only in the page
        // and formation staying as they were.
        ASSERT_EQ(Tap(P1(c.tab)), ClickResult::Clicked);
        EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kKickPage) << "locked while shown";
        EXPECT_EQ(p1Panel->formation, c.page(*lib));
        // Closing the panel here lets the next case open it afresh with its own forced plays.
        p1Panel->hidePlaysUI();
    }
}

TEST_F(TwoPlayerPanels, APickHandsThePlayItsMirrorAndItsSideToThePlayManager) {
    // Against another player a first pick is held as it came: play, mirror and side.
    const struct {
        const char* name;
        bool offence;
        int page;
        bool flip;
        int slot;
    } cases[] = {
        {"offence as drawn", true, 4, false, 2},
        {"offence mirrored", true, 5, true, 6},
        {"defence", false, 1, false, 7},
        {"special teams", true, 7, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one match, so the last pick is wiped first. Otherwise playSelectedOff,
        // true after the mirrored offence case, could still be true in the defence case, which
        // expects false.
        play->playSelectedOff = play->playSelectedDef = false;
        play->savedPlay = nullptr;
        OpenOn(c.offence);
        const std::string tab = c.offence ? "topSection/offTabs/offTab" : "topSection/defTabs/defTab";
        ASSERT_EQ(Tap(P1(tab + std::to_string(c.page))), ClickResult::Clicked);
        // The mirror is set after the tab is tapped because a page change clears it.
        if (c.flip) {
            ASSERT_EQ(Tap(P1("bottomSection/flipBtns/flipButton")), ClickResult::Clicked);
        }
        ASSERT_EQ(Tap(P1("play" + std::to_string(c.slot))), ClickResult::Clicked);
        EXPECT_EQ(play->savedPlay, p1Panel->formation->GetPlay(c.slot));
        EXPECT_EQ(play->savedPlay->GetPlayName(), Read(P1("play" + std::to_string(c.slot) + "/title")));
        EXPECT_EQ(play->playSelectedOff, c.offence);
        EXPECT_EQ(play->playSelectedDef, !c.offence);
        // The mirror is compared for offence only, since defence pages show no flip buttons. The
        // special teams case expects false although an earlier case picked a mirrored play.
        if (c.offence) {
            EXPECT_EQ(play->savedFlip, c.flip);
        }
        EXPECT_FALSE(p1Panel->open());
    }
}

TEST_F(PanelScreen, DiagramsAreDrawnFromThePlaysAndTheFlipMirrorsThem) {
    OpenOn(true);
    const FormationData& page = *lib->offPlaybookP1[3];
    // Child k of a page's graphic is the diagram of play k, and the loops below rely on that
    // order.
    plat::Object* graphic = p1Panel->offPlayGraphics[3].get();
    ASSERT_EQ(graphic->children().size(), page.GetPlays().size());
    for (size_t k = 0; k < page.GetPlays().size(); ++k) {
        SCOPED_TRACE(page.GetPlays()[k]->GetPlayName());
        const PlayData& p = *page.GetPlays()[k];
        const FormationPositions& layout = *p.GetFormation();
        // Pieces are sorted by object name. Players must come in slot order, because players[i] is
        // compared with location i of the formation.
        std::vector<plat::Vector3> players, ends;
        for (plat::Object* piece : graphic->children()[k]->children()) {
            if (piece->name == "player") players.push_back(piece->localPosition);
            if (piece->name == "routeEnd") ends.push_back(piece->localPosition);
        }
        ASSERT_EQ(players.size(), 11u);
        for (size_t i = 0; i < 11; ++i) {
            const plat::Vector2 want = playdiagram::ToDiagram((*layout.xLocations)[i], (*layout.zLocations)[i]);
            EXPECT_NEAR(players[i].x, want.x, 0.01f) << "slot " << i;
            EXPECT_NEAR(players[i].y, want.y, 0.01f) << "slot " << i;
        }
        // A route runner's lateral offsets run toward his own sideline when negative, so a
        // one-step route that stays on the diagram ends where the offsets say.
        for (size_t i = 0; i < 11; ++i) {
            // Only routes of four values starting with 0 are checked: r[1] is the lateral offset
            // and r[2] the depth handed to the diagram.
            const std::vector<int16_t>& r = p.routes[i]->route;
            if (r.size() != 4 || r[0] != 0) continue;
            const int s = (*layout.xLocations)[i];
            // The sign turns with the side of the field: from x 10 an offset of -3 ends at 13, and
            // from x -10 it ends at -13, both outward.
            const plat::Vector2 end = playdiagram::ToDiagram(static_cast<float>(s + (s > 0 ? -r[1] : r[1])), r[2]);
            // Ends within 4 units of the edge or past it are skipped. On a diagram 100 wide, that
            // is any end more than 46 from the centre.
            if (std::fabs(end.x) > playdiagram::kSize.x * 0.5f - 4.0f || std::fabs(end.y) > playdiagram::kSize.y * 0.5f - 4.0f)
                continue;
            bool found = false;
            // The ends carry no slot number, so any end at the expected point counts.
            for (const plat::Vector3& e : ends) found = found || (std::fabs(e.x - end.x) < 0.01f && std::fabs(e.y - end.y) < 0.01f);
            EXPECT_TRUE(found) << "route end of slot " << i;
        }
    }

    // An odd number of flips leaves the diagrams mirrored, so the page change that follows has
    // something to clear.
    const struct {
        const char* step;
        bool flipped;
    } steps[] = {{"flip", true}, {"flip back", false}, {"flip again", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_EQ(Tap(P1("bottomSection/flipBtns/flipButton")), ClickResult::Clicked);
        EXPECT_EQ(p1Panel->playFlipped, s.flipped);
        for (plat::Object* diagram : graphic->children()) EXPECT_EQ(diagram->localScale.x < 0.0f, s.flipped);
    }
    ASSERT_EQ(Tap(P1("topSection/offTabs/offTab2")), ClickResult::Clicked);
    EXPECT_FALSE(p1Panel->playFlipped) << "a page change clears the mirror";
    // These are still the diagrams of page 3, now left for page 2, so the page being left is
    // turned back as well.
    for (plat::Object* diagram : graphic->children()) EXPECT_GT(diagram->localScale.x, 0.0f);
}

TEST_F(PanelScreen, DefencePagesDrawTheDefendersAtTheirSpots) {
    OpenOn(false);
    const FormationData& page = *lib->defPlaybookP1[3];
    plat::Object* graphic = p1Panel->defPlayGraphics[3].get();
    ASSERT_EQ(graphic->children().size(), page.GetPlays().size());
    const FormationPositions& layout = *page.GetPlays()[0]->GetFormation();
    size_t i = 0;
    for (plat::Object* piece : graphic->children()[0]->children()) {
        if (piece->name != "player") continue;
        const plat::Vector2 want = playdiagram::ToDiagram((*layout.xLocations)[i], (*layout.zLocations)[i]);
        EXPECT_NEAR(piece->localPosition.x, want.x, 0.01f) << "slot " << i;
        EXPECT_NEAR(piece->localPosition.y, want.y, 0.01f) << "slot " << i;
        // Counts players only, so i stays the formation slot while other pieces are passed over.
        // The final count of 11 keeps a diagram with no players from passing.
        ++i;
    }
    EXPECT_EQ(i, 11u);
}

TEST_F(PanelScreen, AnAudibleOpensTheLastPageAndItsCancelGivesBackTheSnapAndAudibleButtons) {
    OpenOn(true);
    // Page 4 differs from the page 3 that OpenOn shows, so an audible opening on 4 proves that the
    // page of the last pick is remembered.
    ASSERT_EQ(Tap(P1("topSection/offTabs/offTab4")), ClickResult::Clicked);
    ASSERT_EQ(Tap(P1("play0")), ClickResult::Clicked);
    ASSERT_TRUE(Shown("onFieldCanvas/snapButton"));
    ASSERT_TRUE(Shown("onFieldCanvas/audibleSelection/audibleBtn"));

    // The second round starts from the state the cancel left, so a button or flag not restored in
    // the first round fails in the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first audible" : "an audible after a cancelled one");
        ASSERT_EQ(Tap("onFieldCanvas/audibleSelection/audibleBtn"), ClickResult::Clicked);
        EXPECT_TRUE(p1Panel->open());
        EXPECT_TRUE(p1Panel->audible);
        EXPECT_FALSE(Shown(P1("topSection")));
        EXPECT_FALSE(Shown(P1("bottomSection")));
        EXPECT_TRUE(Shown(P1("audibleBar")));
        EXPECT_TRUE(Shown(P1("offPlayGraphic4"))) << "the page last picked from";
        EXPECT_FALSE(Shown("onFieldCanvas/snapButton"));
        EXPECT_FALSE(Shown("onFieldCanvas/audibleSelection/audibleBtn"));

        ASSERT_EQ(Tap(P1("audibleBar/audibleCancel")), ClickResult::Clicked);
        EXPECT_FALSE(p1Panel->open());
        EXPECT_FALSE(p1Panel->playbookBG->activeSelf()) << "the panel leaves the field";
        EXPECT_FALSE(p1Panel->audible);
        EXPECT_TRUE(Shown("onFieldCanvas/snapButton"));
        EXPECT_TRUE(Shown("onFieldCanvas/audibleSelection/audibleBtn"));
    }

    ASSERT_EQ(Tap("onFieldCanvas/audibleSelection/audibleBtn"), ClickResult::Clicked);
    ASSERT_EQ(Tap(P1("play5")), ClickResult::Clicked);
    EXPECT_EQ(play->setUpOffPlay, lib->offPlaybookP1[4]->GetPlay(5));
    EXPECT_FALSE(p1Panel->open());
    EXPECT_EQ(play->samePlayCounter, 0) << "an audible is no repeat";
    // Opened the ordinary way, the panel must drop the audible layout: the top section returns and
    // the audible bar goes.
    p1Panel->showPlaysUI();
    EXPECT_FALSE(p1Panel->audible) << "the next call is no audible";
    EXPECT_TRUE(Shown(P1("topSection")));
    EXPECT_FALSE(Shown(P1("audibleBar")));
}

TEST_F(TwoPlayerPanels, TheAudibleButtonOpensTheAttackingPlayersPanel) {
    const struct {
        const char* name;
        bool userAttacks;
    } cases[] = {{"player one attacks", true}, {"player two attacks", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(c.userAttacks);
        // Both panels are closed first. Player one's panel, opened by the first case, would
        // otherwise still be open in the second, which expects it closed.
        p1Panel->hidePlaysUI();
        p2Panel->hidePlaysUI();
        // No play has been picked in this test, so the button is brought up directly.
        hud->audibleSelection->ShowAudibleBtn();
        ASSERT_EQ(Tap("onFieldCanvas/audibleSelection/audibleBtn"), ClickResult::Clicked);
        EXPECT_EQ(p1Panel->open(), c.userAttacks);
        EXPECT_EQ(p2Panel->open(), !c.userAttacks);
        EXPECT_TRUE((c.userAttacks ? p1Panel : p2Panel)->audible);
    }
}

TEST_F(TwoPlayerPanels, BothPanelsFitTheScreenSideBySide) {
    p1Panel->object()->localPosition = {-460.0f, 65.0f, 0.0f};  // as the match places player one's
    p1Panel->SetToOffense();
    p2Panel->SetToDefense();
    p1Panel->showPlaysUI();
    p2Panel->showPlaysUI();
    // No frame runs between opening the panels and measuring them, so the layout is worked out by
    // hand here.
    t->Use<plat::UISystem>().Layout();
    plat::Rect r[2];
    for (int i = 0; i < 2; ++i) {
        PlaybookManager* panel = i == 0 ? p1Panel : p2Panel;
        ASSERT_TRUE(plat::UISystem::ScreenBounds(plat::RectTransform::Of(panel->playbookBG.get()), r[i]));
        EXPECT_GE(r[i].xMin(), 0.0f) << "panel " << i + 1;
        EXPECT_LE(r[i].xMax(), 1280.0f) << "panel " << i + 1;
        EXPECT_GE(r[i].yMin(), 0.0f) << "panel " << i + 1;
        EXPECT_LE(r[i].yMax(), 720.0f) << "panel " << i + 1;
    }
    // Half a pixel of overlap is allowed: a right edge at 640.4 passes against a left edge at 640.
    EXPECT_LE(r[0].xMax(), r[1].xMin() + 0.5f) << "side by side, player one on the left";
    EXPECT_EQ(Tap("PanelP2/playbookBG/playsBG/play2"), ClickResult::Clicked);
    EXPECT_EQ(play->savedPlay, lib->defPlaybookP2[3]->GetPlay(2));
}

TEST_F(PanelScreen, OpeningThePanelLetsThePadPickAgain) {
    auto* pad = t->CreateObject("Pad")->AddComponent<ControllerManagerGame>();
    // The flag starts false so that only the opening of the panel can account for it being true.
    // The panel is never handed the pad.
    pad->allowPlaySelect = false;
    OpenOn(true);
    EXPECT_TRUE(pad->allowPlaySelect);
}

}  // namespace
