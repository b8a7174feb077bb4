// The on-field HUD: the snap button's gates, the receiver buttons over their receivers, the name
// tags, the counted pause and the message banner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ui/HotRouteScript.h"
#include "match/rules2/Rules2Fixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiTest.h"
#include "ui/PauseController.h"

using namespace kestrune;
using kestrune::plat::ClickResult;
using kestrune::plat::UiTest;

namespace {

// Includes the canvas in the path, so the lookup is tied to the on-field button.
constexpr const char* kSnap = "onFieldCanvas/snapButton";

// Who carries each tag, each step.
struct TagCase {
    const char* name;
    bool userOnOffense;
    PlayType type;
    bool ballThrown;
    bool turnover;
    int userPlayer;    // user side slot, -1 none
    int userPlayerP2;  // other side slot, -1 none
    int carrier;       // other side slot with the ball, -1 none
    int tagOneOn;      // user side slot, -1 left where it was
    int tagTwoOn;      // other side slot, -1 left where it was
};


// Shared set-up for the on-field tests. ReadyToSnap opens the snap gates so that a test can close
// a single one, and RunTagCases drives the name tags from a table. The match kind is a constructor
// argument, which lets TwoPlayerField reuse both helpers in a two-player match.
class OnField : public test::Rules2Fixture {
protected:
    explicit OnField(QuickMatchType kind = QuickMatchType::PlayerVsAI) : Rules2Fixture(kind) {
        // A fixed size keeps the screen positions compared later independent of the machine
        // running the tests.
        t->Use<plat::Screen>().SetSize(1280, 720);
    }
    ClickResult Tap(const std::string& path) { return UiTest::Tap(*t, path); }
    // A pass set up and waiting for the snap: every gate open.
    void ReadyToSnap() {
        // Reopens whatever an earlier case may have closed, so it can be called again between
        // cases. The hot-route flag is the exception: that script exists in just one test, which
        // resets the flag itself.
        Attacking(true);
        play->playType = PlayType::Pass;
        play->playActive = false;
        mm->allowSnap = true;
        // The counter has to be above zero for a snap; the gate test shows both 0 and -35 blocking
        // it.
        hud->visibleTimer = 1;
        p1Panel->hidePlaysUI();
        p2Panel->hidePlaysUI();
        // Iterates over pointers to the HUD's window references, so no reference is copied.
        for (auto* w : {&gui->pauseWindow, &gui->gameStatsWindow, &gui->playerStatsWindow, &gui->formationSubs})
            (*w)->SetActive(false);
        // Comes last, once the gates are open, because a successful snap in an earlier use hides
        // the button.
        hud->ShowSnapButton();
    }
    // Runs the rows one after another on the same field. Each row resets the positions, both tags
    // and the player references first, so no row depends on the one before.
    void RunTagCases(const std::vector<TagCase>& cases) {
        auto& m = *this;
        // Pitch 15 and yaw 20 are given different values so the checks below can tell which part
        // of the camera's rotation went to the holder and which to the text.
        m.camera->object()->SetRotation(plat::Quaternion::Euler(15.0f, 20.0f, 0.0f));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Gives each slot its own spot, so a tag's position identifies one player: slot 6
            // stands at (6, 0, 10) on the user's side and at (6, 0, 30) on the other.
            for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
                m.User(i)->trans->SetPosition({static_cast<float>(i), 0.0f, 10.0f});
                m.Comp(i)->trans->SetPosition({static_cast<float>(i), 0.0f, 30.0f});
            }
            // No player stands here, so a tag still at this point was not moved.
            const plat::Vector3 away{-50.0f, 0.0f, -50.0f};
            m.hud->nameHolder->SetPosition(away);
            m.hud->nameHolderP2->SetPosition(away);
            m.play->playType = c.type;
            m.players->ballThrown = c.ballThrown;
            m.mm->turnover = c.turnover;
            // Object and script references describe the same player and are cleared and set in
            // pairs. A leftover half would mix two rows.
            m.players->userPlayer.reset();
            m.players->userPlayerScript.reset();
            m.players->userPlayerP2.reset();
            m.players->userPlayerScriptP2.reset();
            m.players->ballHolder.reset();
            m.players->ballHolderScript.reset();
            if (c.userPlayer >= 0) {
                m.players->userPlayerScript = m.User(static_cast<size_t>(c.userPlayer));
                m.players->userPlayer = m.players->userPlayerScript->object();
            }
            if (c.userPlayerP2 >= 0) {
                m.players->userPlayerScriptP2 = m.Comp(static_cast<size_t>(c.userPlayerP2));
                m.players->userPlayerP2 = m.players->userPlayerScriptP2->object();
            }
            if (c.carrier >= 0) {
                m.players->ballHolderScript = m.Comp(static_cast<size_t>(c.carrier));
                m.players->ballHolder = m.players->ballHolderScript->object();
            }
            m.hud->SetKickerName(c.userOnOffense);
            // A row with -1 expects the tag to stay parked at the far point, which checks that it
            // was left alone and not merely put on someone else.
            const plat::Vector3 one = c.tagOneOn >= 0 ? m.User(static_cast<size_t>(c.tagOneOn))->trans->position() : away;
            const plat::Vector3 two = c.tagTwoOn >= 0 ? m.Comp(static_cast<size_t>(c.tagTwoOn))->trans->position() : away;
            EXPECT_LT((m.hud->nameHolder->position() - one).magnitude(), 1e-4f) << "tag one";
            EXPECT_LT((m.hud->nameHolderP2->position() - two).magnitude(), 1e-4f) << "tag two";
            // The facing is checked just for a tag that was moved. The holder takes the camera's
            // yaw of 20 and the text tilts by the pitch of 15 within it, so together they face the
            // camera while the holder stays upright.
            if (c.tagOneOn >= 0) {
                EXPECT_LT(plat::Quaternion::Angle(m.hud->nameHolder->rotation(), plat::Quaternion::Euler(0, 20, 0)), 0.1f);
                EXPECT_LT(plat::Quaternion::Angle(m.hud->playerTxtTrans->localRotation, plat::Quaternion::Euler(15, 0, 0)),
                          0.1f);
            }
        }
    }
};

TEST_F(OnField, TheSnapButtonObeysTheSnapKeysGates) {
    // Created by the test and handed to the HUD, so that the hot-route gate has a script to ask.
    auto* hotRoutes = t->CreateObject("HotRoutes", hud->object())->AddComponent<HotRouteScript>();
    hud->hotRouteScript = hotRoutes;
    const struct {
        const char* name;
        std::function<void()> close;
    } blocked[] = {
        {"snaps not allowed", [this] { mm->allowSnap = false; }},
        {"pre-snap counter just after the call", [this] { hud->visibleTimer = -35; }},
        {"pre-snap counter at 0", [this] { hud->visibleTimer = 0; }},
        {"play-call panel open", [this] { p1Panel->showPlaysUI(); }},
        {"pause window", [this] { gui->pauseWindow->SetActive(true); }},
        {"game statistics", [this] { gui->gameStatsWindow->SetActive(true); }},
        {"player statistics", [this] { gui->playerStatsWindow->SetActive(true); }},
        {"substitution screen", [this] { gui->formationSubs->SetActive(true); }},
        {"choosing a hot-route receiver", [this] { hud->hotRouteScript->selectingHTRec = true; }},
        {"a kick", [this] { play->playType = PlayType::FG; }},
    };
    for (const auto& c : blocked) {
        SCOPED_TRACE(c.name);
        // Everything is opened first and then one gate is closed, so a refused snap can be put
        // down to that gate alone.
        ReadyToSnap();
        hotRoutes->selectingHTRec = false;
        c.close();
        const ClickResult r = Tap(kSnap);
        // An open window may lie over the button, so Covered is accepted as well as Clicked.
        // Hidden is not: the button stays on screen in these cases, and what is tested is that a
        // tap does nothing.
        EXPECT_TRUE(r == ClickResult::Clicked || r == ClickResult::Covered) << UiTest::Describe(r);
        EXPECT_FALSE(play->playActive);
        EXPECT_FALSE(hud->SnapButtonGateOpen());
    }
    // The counterpart to the blocked rows. Without it, a button that never snapped at all would
    // pass them.
    ReadyToSnap();
    hotRoutes->selectingHTRec = false;
    ASSERT_EQ(Tap(kSnap), ClickResult::Clicked);
    EXPECT_TRUE(play->playActive) << "with every gate open the button snaps";
    EXPECT_FALSE(hud->snapButton->activeSelf());
}

TEST_F(OnField, ReceiverButtonsShowForFilledReceiversOverThemAndThrowToThem) {
    // The buttons are placed by projecting world positions, so the scene needs a camera tagged as
    // the main one. AimWorldCanvases is called once that camera exists and has its position.
    plat::Object* eye = t->CreateObject("Main Camera");
    eye->tag = plat::Camera::kMainTag;
    auto* cam = eye->AddComponent<plat::Camera>();
    eye->SetPosition({0.0f, 14.0f, 4.0f});
    eye->SetRotation(plat::Quaternion::Euler(35.0f, 0.0f, 0.0f));
    hud->AimWorldCanvases();

    // Turns the whole side into blockers first, so that the three slots chosen below are the only
    // receivers.
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        User(i)->position = "OL";
        User(i)->blockType = 1;
    }
    // Slot and x position. The slots are deliberately not in x order, so that assigning buttons by
    // slot number would be noticed.
    const std::vector<std::pair<size_t, float>> receivers{{6, 8.0f}, {8, -6.0f}, {10, 1.0f}};
    for (auto [slot, x] : receivers) {
        User(slot)->position = "WR";
        User(slot)->blockType = 0;
        User(slot)->trans->SetPosition({x, 0.0f, 20.0f});
    }
    // Sets up the pass and its gates before the snap; buttonPassing is then switched on so that
    // receivers are thrown to by button.
    ReadyToSnap();
    mm->buttonPassing = true;
    mm->SnapBall({10.0f, 10.0f});
    t->RunFrame();

    // Ordered by x: slot 8 at -6, slot 10 at 1, slot 6 at 8. Button 0 therefore belongs to slot 8.
    const PlayerAI* leftToRight[] = {User(8), User(10), User(6)};
    for (size_t b = 0; b < 5; ++b) {
        SCOPED_TRACE("button " + std::to_string(b));
        const std::string path = "receiverButton" + std::to_string(b) + "/button";
        // Three receivers fill buttons 0 to 2, which leaves 3 and 4 hidden.
        if (b >= 3) {
            EXPECT_EQ(Tap(path), ClickResult::Hidden) << "no receiver, no button";
            continue;
        }
        ASSERT_EQ(hud->receiverButtons[b]->assignedRec.get(), leftToRight[b]);
        // The expected point is 1.4 units above the receiver, projected to the screen, and the
        // button's centre may be off by one pixel at most.
        const plat::Vector3 over = cam->WorldToScreenPoint(leftToRight[b]->trans->position() + plat::Vector3{0, 1.4f, 0});
        const plat::Vector2 at = UiTest::Find<plat::Button>(*t, path)->ScreenCenter();
        EXPECT_NEAR(at.x, over.x, 1.0f);
        EXPECT_NEAR(at.y, over.y, 1.0f);
        // The previous button's tap left this true, so without the reset the check after the tap
        // would prove nothing.
        players->mouseDown = false;
        ASSERT_EQ(Tap(path), ClickResult::Clicked);
        EXPECT_EQ(players->recButtonIndex, static_cast<int>(b));
        EXPECT_TRUE(players->mouseDown) << "a throw is asked for";
    }
}

class TwoPlayerField : public OnField {
protected:
    TwoPlayerField() : OnField(QuickMatchType::PlayerVsPlayer) {}
};

// Kickoffs and field goals tag the kicker, slot 6, even when the controlled player is another: in
// the first row slot 9 is controlled and slot 6 gets the tag. A punt follows the controlled player
// instead. In the return row ballThrown and turnover are set, so tag one goes back to controlled
// slot 2 and tag two follows carrier slot 9.
TEST_F(OnField, NameTagsFollowKickersControlledPlayersAndTheOpposingCarrier) {
    RunTagCases(
                {
                    {"the user kicks off: his kicker", true, PlayType::Kickoff, false, false, 9, -1, -1, 6, -1},
                    {"the user's field goal", true, PlayType::FG, false, false, -1, -1, -1, 6, -1},
                    {"the other side kicks off: its kicker, and the user's man", false, PlayType::Kickoff, false,
                     false, 9, -1, -1, 9, 6},
                    {"a punt: the controlled player, not the punter", true, PlayType::Punt, false, false, 3, -1, -1,
                     3, -1},
                    {"the return after the user kicked: the opposing carrier", true, PlayType::Kickoff, true, true, 2,
                     -1, 9, 2, 9},
                    {"the user defends a run: the carrier", false, PlayType::Run, false, false, 4, -1, 5, 4, 5},
                    {"the user's own run: no second tag", true, PlayType::Run, false, false, 5, -1, -1, 5, -1},
                });
}

// With no opposing carrier, tag two sits on player two's slot 3. Once slot 8 carries the ball it
// moves there, although slot 3 is still controlled.
TEST_F(TwoPlayerField, TheOpposingCarrierWinsTagTwoOverPlayerTwosMan) {
    RunTagCases(
                {
                    {"player two's man", true, PlayType::Run, false, false, 5, 3, -1, 5, 3},
                    {"player two's carrier", false, PlayType::Pass, false, false, 4, 3, 8, 4, 8},
                });
    // Builds on the last row above: slots 4 and 3 are still controlled and slot 8 still holds the
    // ball. Both tags go to the origin first, so SetPlayerName has to move them, and tag two must
    // land on slot 3, not on the carrier.
    hud->nameHolder->SetPosition({});
    hud->nameHolderP2->SetPosition({});
    hud->SetPlayerName();
    EXPECT_LT((hud->nameHolder->position() - User(4)->trans->position()).magnitude(), 1e-4f) << "between plays";
    EXPECT_LT((hud->nameHolderP2->position() - Comp(3)->trans->position()).magnitude(), 1e-4f);
}

TEST_F(OnField, PausingWindowsAreCountedAndTouchComesBackAsItWas) {
    const struct {
        const char* name;
        bool touchBefore;
    } cases[] = {{"touch match", true}, {"no touch in this match", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both starting values are tried, since closing the last window has to restore the earlier
        // setting and not simply switch touch on.
        mobile->enableTouch = c.touchBefore;
        plat::Object* windows[2];
        for (int i = 0; i < 2; ++i) {
            windows[i] = t->CreateObject("pausing" + std::to_string(i));
            // Deactivated before the controller is added, so that creating a window does not count
            // as opening one.
            windows[i]->SetActive(false);
            windows[i]->AddComponent<PauseController>();
        }
        windows[0]->SetActive(true);
        EXPECT_EQ(t->time.timeScale, 0.0f);
        EXPECT_FALSE(mobile->enableTouch);
        // The openings overlap: the second window opens before the first closes, taking the count
        // from 1 to 2 and back to 1. Time therefore stays stopped until the second closes too.
        windows[1]->SetActive(true);
        windows[0]->SetActive(false);
        EXPECT_EQ(t->time.timeScale, 0.0f) << "another pausing window is still open";
        EXPECT_FALSE(mobile->enableTouch);
        windows[1]->SetActive(false);
        EXPECT_EQ(t->time.timeScale, 1.0f);
        EXPECT_EQ(mobile->enableTouch, c.touchBefore);
        // A window can also go away without being closed. Destroying it while active must give its
        // count back, or the match would stay paused with no window left to close.
        windows[0]->SetActive(true);
        t->Destroy(windows[0]);
        t->RunFrame();
        EXPECT_EQ(t->time.timeScale, 1.0f) << "destroyed while open";
        EXPECT_EQ(PauseController::OpenCount(*t), 0);
        // Clears the remaining window before the next case creates its own pair.
        t->Destroy(windows[1]);
        t->RunFrame();
    }
}

// The copy grows by 2 per frame, so 59 frames add 118. At frame 60 its text is emptied and its
// size stays put. From there the static text loses 0.02 alpha per frame: 10 frames later it is at
// 0.8, and after 30 it is at 0.4, where both texts are switched off.
TEST_F(OnField, TheBannerGrowsAndFadesItsCopyThenFadesAndGoes) {
    const struct {
        int frames;
        bool shown;
        const char* fading;
        int fadingSize;
        float staticAlpha;
    } cases[] = {
        {1, true, "TOUCHDOWN", ShowMessageScript::kFadingFontSize + 2, 1.0f},
        {59, true, "TOUCHDOWN", ShowMessageScript::kFadingFontSize + 118, 1.0f},
        {60, true, "", ShowMessageScript::kFadingFontSize + 118, 1.0f},
        {70, true, "", ShowMessageScript::kFadingFontSize + 118, 0.8f},
        {90, false, "", ShowMessageScript::kFadingFontSize + 118, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        // Each row shows the message anew and counts frames from there. The first four rows end
        // with the banner still up, so the call must also restart one in progress, with size, text
        // and alpha back at their initial values.
        message->ShowMessage("TOUCHDOWN");
        t->RunFrames(c.frames);
        EXPECT_EQ(message->staticText->object()->activeSelf(), c.shown);
        EXPECT_EQ(message->fadingText->object()->activeSelf(), c.shown);
        EXPECT_EQ(message->showingText, c.shown);
        EXPECT_EQ(message->staticText->text, "TOUCHDOWN");
        EXPECT_EQ(message->fadingText->text, c.fading);
        EXPECT_EQ(message->fadingText->fontSize, c.fadingSize);
        EXPECT_NEAR(message->staticText->color.a, c.staticAlpha, 1e-4f);
    }
}

}  // namespace
