// The play-call panel as the rules use it: the page a pick comes from, the mirror, audibles,
// the kickoff page's lock and the computer's pick in a computer-against-computer match.
#include "PlaysFixture.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

class Panel : public PlaysFixture {};

TEST_F(Panel, APickCarriesThePagesPlayItsMirrorAndItsSide) {
    Attacking(true);
    Spot(20.0f);
    p1Panel->SetToOffense();
    p1Panel->SelectOffFormation(4);  // shotgun
    p1Panel->showPlaysUI();
    // The flip must come after the panel is opened, because opening it clears the mirror.
    p1Panel->ToggleFlip();
    players->allowShifts = true;
    p1Panel->SelectPlay(2);
    EXPECT_EQ(play->savedPlay, lib->shotgunPlays.GetPlay(2));
    EXPECT_FALSE(p1Panel->open());
    const auto& xs = *lib->shotgunPlays.GetPlay(2)->GetFormation()->xLocations;
    // A player's place is half the formation's x value, and the mirror turns its sign.
    EXPECT_NEAR(At(User(0)).x, -xs[0] * 0.5f, 1e-4f) << "mirrored";
    EXPECT_FALSE(players->allowShifts) << "no shifts right after a pick";
    // The block on shifts is a short delay that runs out by itself, within 0.3 seconds here.
    RunSeconds(0.3);
    EXPECT_TRUE(players->allowShifts);
}

// The page has slots 0 to 3, so slot 6 lies outside it. The pick must change nothing: no snap is
// allowed and the panel stays open for another choice.
TEST_F(Panel, ASlotThePageDoesNotHavePicksNothing) {
    Attacking(true);
    p1Panel->SetToOffense();
    p1Panel->ForceOffFormation(PlaybookManager::kSpecialTeamsPage);  // four plays
    p1Panel->showPlaysUI();
    mm->allowSnap = false;
    p1Panel->SelectPlay(6);
    EXPECT_FALSE(mm->allowSnap);
    EXPECT_TRUE(p1Panel->open());
}

TEST_F(Panel, TheMirrorIsClearedByPageChangesAndReopening) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the panel is
        // passed in.
        void (*change)(PlaybookManager&);
    } cases[] = {
        {"another page", [](PlaybookManager& p) { p.SelectOffFormation(1); }},
        {"reopened", [](PlaybookManager& p) { p.showPlaysUI(); }},
        {"forced special teams", [](PlaybookManager& p) { p.ForceOffFormation(7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p1Panel->SetToOffense();
        plat::Object* diagram = t->CreateObject("diagram", p1Panel->offPlayGraphics[3].get());
        // A width of 2 instead of 1 shows that the flip turns the sign and keeps the size: 2
        // becomes -2 and then 2 again.
        diagram->localScale = {2.0f, 1.0f, 1.0f};
        p1Panel->ToggleFlip();
        EXPECT_TRUE(p1Panel->playFlipped);
        EXPECT_FLOAT_EQ(diagram->localScale.x, -2.0f);
        c.change(*p1Panel);
        EXPECT_FALSE(p1Panel->playFlipped);
        EXPECT_FLOAT_EQ(diagram->localScale.x, 2.0f);
        // Each case hangs its own diagram under the same graphic, so this one is removed before
        // the next is added.
        t->Destroy(diagram);
        t->RunFrame();
        p1Panel->hidePlaysUI();
    }
}

TEST_F(Panel, TheOpenKickoffPageLocksTheOffencesTabs) {
    p1Panel->SetToOffense();
    p1Panel->ForceKickoffPlays();
    p1Panel->showPlaysUI();
    // While the kickoff page is open the request for page 3 is ignored, so neither the page number
    // nor the plays may change.
    p1Panel->SelectOffFormation(3);
    EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kKickPage);
    EXPECT_EQ(p1Panel->formation, &lib->kickoffPlays);
    // Closed, the lock is gone: after the kickoff the panel turns to the offence's page 3.
    p1Panel->hidePlaysUI();
    p1Panel->SetToOffense();
    EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kDefaultPage);
    EXPECT_EQ(p1Panel->formation, &lib->singleBackPlays);
}

// The number given to init decides whose playbooks the page indexes refer to. The last page is
// remembered apart for each side of the ball: lastFormationIndex for the defence, savedOffForm for
// the offence.
TEST_F(Panel, InitBindsEachPlayersPlaybooks) {
    p2Panel->init(2);
    p2Panel->SetToDefense();
    p2Panel->SelectDefFormation(1);
    EXPECT_EQ(p2Panel->formation, lib->defPlaybookP2[1]);
    EXPECT_EQ(p2Panel->lastFormationIndex, 1);
    p1Panel->init(1);
    p1Panel->SetToOffense();
    p1Panel->SelectOffFormation(5);
    EXPECT_EQ(p1Panel->formation, lib->offPlaybookP1[5]);
    EXPECT_EQ(p1Panel->savedOffForm, 5);
}

TEST_F(Panel, AnAudiblePickChangesThePlayWherePlayersStand) {
    Attacking(true);
    Spot(20.0f);
    p1Panel->SetToOffense();
    p1Panel->showPlaysUI();
    p1Panel->SelectPlay(0);
    // Taken after the first pick has lined the players up, so any later difference would come from
    // the audible.
    const plat::Vector3 before = At(User(8));
    const PlayType first = play->playType;
    // Cleared after the first pick, so that the sum below counts the audible's play alone. The sum
    // is used because the new play may be a run or a pass.
    stats->totalRunPlays = stats->totalPassPlays = 0;
    p1Panel->audible = true;  // the audible button reopens the panel this way
    p1Panel->SelectPlay(4);
    EXPECT_EQ(play->samePlayCounter, 0);
    EXPECT_EQ(At(User(8)).x, before.x) << "nobody moves";
    EXPECT_EQ(At(User(8)).z, before.z);
    EXPECT_EQ(stats->totalRunPlays + stats->totalPassPlays, 1) << "the new play is booked";
    (void)first;
}

class ComputerPanel : public PlaysFixture {
protected:
    ComputerPanel() : PlaysFixture(QuickMatchType::AIVsAI) {}
};

// With no user to choose, showPlaysUI leaves the panel shut and has the computer pick. The page
// that was set decides the kind of play: either kick page leads to a kickoff, an offence page does
// not.
TEST_F(ComputerPanel, OpeningThePanelMakesTheComputerPickInstead) {
    const struct {
        const char* name;
        void (*page)(PlaybookManager&);
        bool kickoff;
    } cases[] = {{"kick return page", [](PlaybookManager& p) { p.ForceKickReturnPlays(); }, true},
                 {"kickoff page", [](PlaybookManager& p) { p.ForceKickoffPlays(); }, true},
                 {"an offence page", [](PlaybookManager& p) { p.SetToOffense(); }, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(true);
        Spot(c.kickoff ? 16.8f : 20.0f);
        c.page(*p1Panel);
        // Cleared so that a true value afterwards shows that a pick really was made.
        mm->allowSnap = false;
        p1Panel->showPlaysUI();
        EXPECT_FALSE(p1Panel->open());
        EXPECT_TRUE(mm->allowSnap);
        EXPECT_EQ(play->playType == PlayType::Kickoff, c.kickoff);
    }
}

}  // namespace
