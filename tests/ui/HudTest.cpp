/*
 * Drives the match's on-screen windows, buttons and play-selection panels directly and reads back
 * what is shown. The fixture supplies a running match with its GUI manager, HUD and one panel per
 * player. Most tests first open or set the things that the call under test has to close or clear,
 * so a call that did nothing would fail.
 */
#include <gtest/gtest.h>

#include "match/MatchFixture.h"

using namespace kestrune;

namespace {

class Hud : public test::MatchFixture {};

TEST_F(Hud, HalftimeAndEndOfGameOpenTheStatisticsWindowAlone) {
    for (bool end : {false, true}) {
        SCOPED_TRACE(end ? "end of game" : "halftime");
        // The members are reached by pointer so that one loop can open all three windows; each
        // must be closed again by the call below.
        for (auto* w : {&gui->pauseWindow, &gui->playerStatsWindow, &gui->formationSubs}) (*w)->SetActive(true);
        p1Panel->showPlaysUI();
        p2Panel->showPlaysUI();
        // Set beforehand to tell the two calls apart: halftime has to clear it, while the end of
        // the game leaves it set.
        hud->twoMinWarnDone = true;
        if (end) gui->ShowEndOfGame();
        else gui->ShowHalftime();
        EXPECT_TRUE(GUIManager::Shown(gui->gameStatsWindow));
        EXPECT_EQ(GUIManager::Shown(gui->gsw_halftimeButton), !end);
        EXPECT_EQ(GUIManager::Shown(gui->gsw_endGameButton), end);
        EXPECT_FALSE(GUIManager::Shown(gui->pauseWindow));
        EXPECT_FALSE(GUIManager::Shown(gui->playerStatsWindow));
        EXPECT_FALSE(GUIManager::Shown(gui->formationSubs));
        EXPECT_FALSE(p1Panel->open());
        EXPECT_FALSE(p2Panel->open());
        EXPECT_EQ(hud->twoMinWarnDone, end) << "halftime starts the new half's warning";
    }
}

TEST_F(Hud, FormationIndicatorAndSubstitutionScreen) {
    EXPECT_FALSE(GUIManager::Shown(gui->formationInd));
    gui->SetFormationText("SHOTGUN");
    EXPECT_TRUE(GUIManager::Shown(gui->formationInd));
    EXPECT_EQ(gui->formationTxt->text, "SHOTGUN");
    gui->formationSubs->SetActive(true);
    gui->HideFormationSubs();
    EXPECT_FALSE(GUIManager::Shown(gui->formationSubs));
}

TEST_F(Hud, OnScreenButtonsHideTogether) {
    // The four kinds of button are shown first, each by its own route, because one call has to
    // hide them all.
    hud->ShowSnapButton();
    hud->SetRecieverButtons(true);
    hud->audibleSelection->ShowAudibleBtn();
    hud->hotRouteButton->SetActive(true);
    hud->HideOnScreenButtons();
    EXPECT_FALSE(hud->snapButton->activeSelf());
    EXPECT_FALSE(hud->hotRouteButton->activeSelf());
    EXPECT_FALSE(hud->audibleSelection->audibleBtn->activeSelf());
    for (auto& b : hud->receiverButtons) EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_EQ(hud->visibleTimer, 101) << "the pre-snap counter starts past the snap";
}

TEST_F(Hud, PanelPagesAsTheRefereeDrivesThem) {
    // Flip buttons belong to the offence's ordinary pages, 3 and 2 here. The defence and pages 7
    // and 8 go without, even where onOffense is true. The lambdas capture nothing, so they convert
    // to plain function pointers.
    const struct {
        const char* name;
        void (*drive)(PlaybookManager&);
        bool onOffense;
        int page;
        bool flipButtons;
    } cases[] = {
        {"offence", [](PlaybookManager& p) { p.SetToOffense(); }, true, 3, true},
        {"defence", [](PlaybookManager& p) { p.SetToDefense(); }, false, 3, false},
        {"kickoff", [](PlaybookManager& p) { p.ForceKickoffPlays(); }, true, 8, false},
        {"kick return", [](PlaybookManager& p) { p.ForceKickReturnPlays(); }, false, 8, false},
        {"special teams", [](PlaybookManager& p) { p.SetToOffense(); p.ForceOffFormation(7); }, true, 7, false},
        {"another offence page", [](PlaybookManager& p) { p.SetToOffense(); p.ForceOffFormation(2); }, true, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, since the rows share one panel. Moving to a page other than 3 must
        // clear it; for page 3 nothing is asserted.
        p1Panel->playFlipped = true;
        c.drive(*p1Panel);
        EXPECT_EQ(p1Panel->onOffense, c.onOffense);
        EXPECT_EQ(p1Panel->currentFormation, c.page);
        EXPECT_EQ(p1Panel->flipBtns->activeSelf(), c.flipButtons);
        if (c.page != 3) {
            EXPECT_FALSE(p1Panel->playFlipped);
        }
    }
}

}  // namespace
