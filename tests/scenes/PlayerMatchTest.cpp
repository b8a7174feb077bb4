// A person against the computer, the whole match: from the matchup window through play calls,
// audibles and timeouts, halftime and the end-of-game window, by clicks and keys.
#include <gtest/gtest.h>

#include "data/FormationData.h"
#include "controls/ControllerManagerGame.h"
#include "match/BallScript.h"
#include "match/PlayManager.h"
#include "scenes/PlayerMatch.h"
#include "services/ScreenFader.h"
#include "ui/ShowMessageScript.h"

namespace kestrune {
namespace {

constexpr int kMinute = 60 * 60;  // frames

TEST(PlayerMatch, FromTheMatchupWindowToTheEnd) {
    test::PlayerMatch m;
    ASSERT_NE(m.mm, nullptr);
    GUIManager& gui = *m.gui;
    MatchManager& mm = *m.mm;
    MatchUIManager& hud = *MatchUIManager::instance;

    // The matchup window offers the kick choice, not the computer match's start.
    ASSERT_TRUE(GUIManager::Shown(gui.matchupWindow));
    EXPECT_TRUE(GUIManager::Shown(gui.kickButton));
    EXPECT_TRUE(GUIManager::Shown(gui.receiveButton));
    EXPECT_FALSE(GUIManager::Shown(gui.startAIVsAIGameBtn));
    // Nothing moves until the person chooses.
    m.Frames(120);
    EXPECT_FALSE(m.play().playActive);
    EXPECT_TRUE(GUIManager::Shown(gui.matchupWindow));

    // Receive: the user's side gets the opening kickoff and kicks off after halftime.
    m.Click("matchupWindow/panel/receiveButton");
    EXPECT_FALSE(GUIManager::Shown(gui.matchupWindow));
    EXPECT_FALSE(mm.getBallAtHalf);
    ASSERT_TRUE(m.panel().open());
    EXPECT_TRUE(mm.IsUserOnDefense());
    EXPECT_TRUE(m.panel().OnKickPage());

    // The first call of the drive: a timeout by key before the snap takes one of three and
    // puts out the home side's third light.
    ASSERT_TRUE(m.PlayUntil([&] { return m.picks > 0 && m.panel().open() && mm.IsUserOnOffense(); }, kMinute));
    m.PickPlay(0);
    ASSERT_TRUE(m.Until([&] { return mm.allowSnap; }, 600));
    ASSERT_EQ(mm.userTimeouts, 3);
    m.Tap(plat::Key::T);
    EXPECT_EQ(mm.userTimeouts, 2);
    EXPECT_FALSE(gui.timeouts[2]->enabled());
    EXPECT_TRUE(gui.timeouts[1]->enabled());
    EXPECT_EQ(ShowMessageScript::self->lastMessage, "TIMEOUT");
    // A second one before the same snap is refused.
    m.Tap(plat::Key::T);
    EXPECT_EQ(mm.userTimeouts, 2);

    // An audible, asked for by a touch on its button (a click of the mouse on the desktop):
    // the panel comes back in audible mode and the touch snaps nothing. Cancelling gives the
    // snap and audible buttons back and closes the panel; a second audible changes the play.
    ASSERT_TRUE(m.PlayUntil([&] { return !m.panel().open() && mm.allowSnap && hud.visibleTimer > 0; }, kMinute));
    ASSERT_TRUE(m.Shown("audibleSelection/audibleBtn"));
    const PlayData* before = m.play().savedPlay;
    m.Touch("audibleSelection/audibleBtn");
    EXPECT_FALSE(m.play().playActive) << "the touch on the audible button snapped the ball";
    ASSERT_TRUE(m.panel().open());
    EXPECT_TRUE(m.panel().audible);
    EXPECT_FALSE(m.Shown("audibleSelection/audibleBtn"));
    EXPECT_FALSE(m.Shown("snapButton"));
    m.Click(test::PlayerMatch::PanelPath("audibleBar/audibleCancel"));
    EXPECT_FALSE(m.panel().open());
    EXPECT_TRUE(m.Shown("audibleSelection/audibleBtn"));
    EXPECT_TRUE(m.Shown("snapButton"));
    EXPECT_FALSE(m.play().playActive);
    m.Click("audibleSelection/audibleBtn");
    ASSERT_TRUE(m.panel().open());
    const int otherSlot = m.picks % 8 == 5 ? 6 : 5;
    m.PickPlay(otherSlot);
    EXPECT_FALSE(m.panel().open());
    EXPECT_NE(m.play().savedPlay, before) << "the audible changed the play";
    EXPECT_FALSE(m.play().playActive);

    // The pause window stops time; its options switch player one to icon passing.
    m.Tap(plat::Key::Escape);
    ASSERT_TRUE(GUIManager::Shown(gui.pauseWindow));
    EXPECT_EQ(m.engine().time.timeScale, 0.0f);
    m.Click("mainPauseWindow/optionsButton");
    EXPECT_TRUE(GUIManager::Shown(gui.optionsWindow));
    EXPECT_FALSE(mm.buttonPassing);
    m.Click("passTypeGOP1/iconToggleP1");
    EXPECT_TRUE(mm.buttonPassing);
    m.Click("returnToPauseBtn");
    m.Click("mainPauseWindow/resumeButton");
    EXPECT_FALSE(GUIManager::Shown(gui.pauseWindow));
    EXPECT_EQ(m.engine().time.timeScale, 1.0f);

    // Play on to halftime: the screen waits for its button (no countdown against a person).
    const int snapsBefore = m.snaps;
    ASSERT_TRUE(m.PlayUntil([&] { return GUIManager::Shown(gui.gsw_halftimeButton); }, 30 * kMinute));
    EXPECT_GT(m.snaps, snapsBefore + 5) << "the person snapped the ball on offence";
    EXPECT_GT(m.throws, 0) << "and threw by key";
    EXPECT_EQ(mm.quarter, 3);
    EXPECT_TRUE(GUIManager::Shown(gui.gameStatsWindow));
    EXPECT_FALSE(GUIManager::Shown(gui.gsw_closeButton));
    EXPECT_FALSE(m.panel().open());
    m.Frames(30 * 60);
    EXPECT_TRUE(GUIManager::Shown(gui.gsw_halftimeButton)) << "the halftime screen stays until its button";
    EXPECT_FALSE(m.play().playActive);

    // The second half: three timeouts a side again, and the user's side kicks off.
    m.Click("gsw_halfButton");
    EXPECT_FALSE(GUIManager::Shown(gui.gameStatsWindow));
    EXPECT_EQ(mm.userTimeouts, 3);
    EXPECT_EQ(mm.compTimeouts, 3);
    for (const auto& light : gui.timeouts) EXPECT_TRUE(light->enabled());
    ASSERT_TRUE(m.panel().open());
    EXPECT_TRUE(mm.IsUserOnOffense());
    EXPECT_TRUE(m.panel().OnKickPage());

    // Play on to the end of the game; its window's button leaves the match.
    ASSERT_TRUE(m.PlayUntil([&] { return gui.gameIsOver; }, 40 * kMinute));
    EXPECT_TRUE(GUIManager::Shown(gui.gsw_endGameButton));
    EXPECT_TRUE(GUIManager::Shown(gui.gameStatsWindow));
    EXPECT_EQ(mm.quarter, 4);
    EXPECT_NE(mm.userScore, mm.compScore) << "a match ends with a winner";
    m.Frames(60);
    EXPECT_TRUE(GUIManager::Shown(gui.gsw_endGameButton)) << "the end screen stays until its button";
    EXPECT_EQ(m.titleLoads, 0);
    m.Click("gsw_endButton");
    // Through the fader: black over 1.5 s, then the title.
    ASSERT_TRUE(ScreenFader::self);
    EXPECT_TRUE(ScreenFader::self->fadingOut());
    m.Frames(80);
    EXPECT_EQ(m.titleLoads, 0);
    m.Frames(12);
    EXPECT_EQ(m.titleLoads, 1);
    EXPECT_FALSE(m.record->showFranchise);
}

// The same match with a gamepad alone: the selected button of each window takes A1, the
// panel's plays their buttons, the snap A1, a timeout LB with RB, the pause window Start.
TEST(PlayerMatch, WithAGamepadAlone) {
    test::PlayerMatch m;
    GUIManager& gui = *m.gui;
    MatchManager& mm = *m.mm;
    m.JoinPad();
    ASSERT_TRUE(ControllerManagerGame::usingController);
    m.Frames(5);
    m.Press(plat::PadControl::Action1);  // the matchup window's receive button, selected
    ASSERT_FALSE(GUIManager::Shown(gui.matchupWindow));
    EXPECT_FALSE(mm.getBallAtHalf);
    ASSERT_TRUE(m.panel().open());

    ASSERT_TRUE(m.PlayUntil([&] { return m.picks > 0 && m.panel().open() && mm.IsUserOnOffense(); }, kMinute));
    // One press picks one play.
    m.Frames(60);
    m.PickPlay(1);
    EXPECT_FALSE(m.panel().open());
    const PlayData* picked = m.play().savedPlay;
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked, m.panel().formation ? m.panel().formation->GetPlay(1) : nullptr);
    m.Frames(30);
    EXPECT_EQ(m.play().savedPlay, picked);
    EXPECT_FALSE(m.play().playActive);

    // LB held and RB pressed: a timeout.
    ASSERT_TRUE(m.Until([&] { return mm.allowSnap; }, 600));
    m.pad->Next().Press(plat::PadControl::LeftBumper);
    m.Frames(1);
    m.Press(plat::PadControl::RightBumper);
    m.pad->Next().Release(plat::PadControl::LeftBumper);
    m.Frames(1);
    EXPECT_EQ(mm.userTimeouts, 2);

    // Start pauses, A2 closes the pause window.
    m.Frames(60);
    m.Press(plat::PadControl::Start);
    ASSERT_TRUE(GUIManager::Shown(gui.pauseWindow));
    m.Press(plat::PadControl::Action2);
    EXPECT_FALSE(GUIManager::Shown(gui.pauseWindow));

    // Halftime and the end of the game, each left by A1 on its selected button.
    ASSERT_TRUE(m.PlayUntil([&] { return GUIManager::Shown(gui.gsw_halftimeButton); }, 30 * kMinute));
    m.Press(plat::PadControl::Action2);
    EXPECT_TRUE(GUIManager::Shown(gui.gsw_halftimeButton)) << "A2 does not close the halftime screen";
    m.Frames(5);
    m.Press(plat::PadControl::Action1);
    EXPECT_FALSE(GUIManager::Shown(gui.gsw_halftimeButton));
    ASSERT_TRUE(m.PlayUntil([&] { return gui.gameIsOver; }, 40 * kMinute));
    m.Press(plat::PadControl::Action2);
    EXPECT_TRUE(GUIManager::Shown(gui.gsw_endGameButton)) << "A2 does not close the end-of-game screen";
    m.Frames(5);
    m.Press(plat::PadControl::Action1);
    m.Frames(92);
    EXPECT_EQ(m.titleLoads, 1);
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The snap reaches the quarterback's hands from under centre and from the shotgun, and he holds
// the ball at his chest: over his helmet it reads, from the camera behind, as lying on the turf.
TEST(PlayerMatch, TheSnapIsInTheQuarterbacksHandsAtHisChest) {
    constexpr float kHelmetTop = 1.09f;
    constexpr size_t kQuarterback = 5;  // offensive slot
    for (int page : {3, 4}) {  // single back, shotgun
        SCOPED_TRACE("page " + std::to_string(page));
        test::PlayerMatch m;
        m.Click("matchupWindow/panel/receiveButton");
        ASSERT_TRUE(m.PlayUntil([&] { return m.picks > 0 && m.panel().open() && m.mm->IsUserOnOffense(); }, 60 * 60));
        m.Click(test::PlayerMatch::PanelPath("topSection/offTabs/offTab" + std::to_string(page)));
        m.Click(test::PlayerMatch::PanelPath("play4"));
        ASSERT_TRUE(m.Until([&] { return m.mm->allowSnap && MatchUIManager::instance->visibleTimer > 30; }, 600));
        m.Tap(plat::Key::Space);
        PlayersManager& players = *m.mm->playersManager;
        const plat::Object* qb = players.curUserPlayers[kQuarterback].get();
        ASSERT_TRUE(m.Until([&] { return players.ballHolder.get() == qb; }, 15)) << "the snap reaches him";
        m.Frames(20);
        ASSERT_EQ(players.ballHolder.get(), qb);
        const float height = m.mm->ballScript->Transform()->position().y - qb->position().y;
        EXPECT_GT(height, 0.5f);
        EXPECT_LT(height, kHelmetTop);
    }
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The score bug shows no down and distance while a kickoff is to be played, the receiving
// side's first down once it is over, and the kickoff spot at the second half's kickoff.
TEST(PlayerMatch, TheScoreBugOnKickoffs) {
    test::PlayerMatch m;
    const auto downShown = [&] { return m.gui->downAndDistTxt->object()->activeInHierarchy(); };
    m.Click("matchupWindow/panel/receiveButton");
    ASSERT_TRUE(m.PlayUntil([&] { return m.picks > 0; }, 600));
    m.Frames(2);
    EXPECT_FALSE(downShown()) << "the kickoff to receive";
    ASSERT_TRUE(m.PlayUntil([&] { return m.play().playOver; }, 60 * 60));
    m.Frames(2);
    EXPECT_TRUE(downShown()) << "the return is down";

    ASSERT_TRUE(m.PlayUntil([&] { return GUIManager::Shown(m.gui->gsw_halftimeButton); }, 60 * 60 * 30));
    m.Frames(2);
    EXPECT_EQ(m.gui->ballOnTxt->text, "35");
    EXPECT_EQ(m.gui->downAndDistTxt->text, "1st & 10");
}

}  // namespace
}  // namespace kestrune
