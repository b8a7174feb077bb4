// The Game scene against the computer with scripted input: the scene's human-control pieces are
// there and wired, a touch reaches both listeners, after the computer's kickoff player one steers
// the returner with the keyboard, and then drives: hot routes, the snap, icon and aimed passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "input/ControllerNotificationCenter.h"
#include "input/UserManager.h"
#include "match/BallScript.h"
#include "ui/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiTest.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "scenes/GameScene.h"
#include "support/TestEngine.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"

namespace kestrune {
namespace {

// The scene against the computer, built as the game builds it.
struct Match {
    Match() : t(3) {
        ContentBootstrap::Ensure(*t);
        auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = QuickMatchType::PlayerVsAI;
        RegisterGameScene(*t);
        t->LoadScene(kGameScene);
        t->RunFrame();
        mm = MatchManager::instance.get();
        keys = t->Use<plat::InputSystem>().AddScriptedDevice("keys");
    }
    void Tap(plat::Key k) {
        keys->Next().PressKey(k);
        t->RunFrame();
        keys->Next().ReleaseKey(k);
        t->RunFrame();
    }
    test::TestEngine t;
    MatchManager* mm = nullptr;
    plat::ScriptedDevice* keys = nullptr;
};

TEST(ScriptedMatch, TheScenesHumanControlIsWiredAndTouchesReachBothListeners) {
    Match m;
    ASSERT_NE(m.mm, nullptr);
    ASSERT_TRUE(UserManager::instance);
    ASSERT_TRUE(ControllerNotificationCenter::instance);
    ASSERT_TRUE(MatchUIManager::Of(m.mm->matchUIManager)->hotRouteScript);
    const auto& subs = ControllerNotificationCenter::instance->subscriptions;
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].get(), static_cast<ControllerListenerBase*>(m.mm->playersManager.get()));
    EXPECT_EQ(subs[1].get(), static_cast<ControllerListenerBase*>(m.mm));
    // No pad: the keyboard is player one and the match is not in gamepad mode.
    EXPECT_EQ(UserManager::instance->GetUser(0), UserManager::instance->keyboardUser.get());
    EXPECT_FALSE(UserManager::instance->UserIsAttached(0));
}

TEST(ScriptedMatch, AHumanKickoffByKeysLandsAtTheMarkedTarget) {
    Match m;
    GUIManager::self->SelectKickoff();
    m.t->RunFrame();
    ASSERT_TRUE(m.mm->playsSelection->open());
    PlaybookManager::Of(m.mm->playsSelection)->SelectPlay(1);
    // Wait for the pre-snap counter, then Space fixes the power and Space again the aim.
    for (int f = 0; f < 120; ++f) m.t->RunFrame();
    ASSERT_TRUE(m.mm->allowSnap);
    m.Tap(plat::Key::Space);
    for (int f = 0; f < 30; ++f) m.t->RunFrame();
    m.Tap(plat::Key::Space);
    PlayManager& play = *m.mm->playManager;
    for (int f = 0; f < 600 && m.mm->ballState != BallState::Kicked; ++f) m.t->RunFrame();
    ASSERT_EQ(m.mm->ballState, BallState::Kicked);
    ASSERT_TRUE(m.mm->landingSpot->activeSelf());
    const plat::Vector3 target = m.mm->landingSpot->position();
    // Follow the ball until it comes down or is fielded (the returner waits on the spot).
    plat::Vector3 last{};
    float peak = 0.0f;
    for (int f = 0; f < 600 && m.mm->ballState == BallState::Kicked; ++f) {
        last = m.mm->ballScript->Transform()->position();
        peak = std::max(peak, last.y);
        m.t->RunFrame();
    }
    EXPECT_GT(peak, 3.0f);
    EXPECT_LT(last.y, 2.0f);
    EXPECT_NEAR(last.x, target.x, 1.5f);
    EXPECT_NEAR(last.z, target.z, 1.5f);
    (void)play;
}

TEST(ScriptedMatch, AfterTheComputersKickoffPlayerOneSteersTheReturner) {
    Match m;
    PlayersManager& players = *m.mm->playersManager;
    GUIManager::self->SelectKickReturn();
    m.t->RunFrame();
    ASSERT_TRUE(m.mm->playsSelection->open());
    PlaybookManager::Of(m.mm->playsSelection)->SelectPlay(1);
    // The computer kicks within seconds; the returner becomes player one's at the kick.
    for (int f = 0; f < 60 * 12 && players.userPlayerIndex != 9; ++f) m.t->RunFrame();
    ASSERT_EQ(players.userPlayerIndex, 9);
    PlayerAI& returner = *players.userPlayerScript;
    const float startX = returner.trans->position().x;
    m.keys->Next().PressKey(plat::Key::D);
    PlayManager& play = *m.mm->playManager;
    for (int f = 0; f < 90 && !play.playOver; ++f) m.t->RunFrame();
    EXPECT_GT(returner.trans->position().x - startX, 0.5f) << "the D key steers him toward +x";
}

// From the computer's kickoff to player one's first play on offence, the panel open for a pick.
void ToFirstOffensivePlay(Match& m) {
    GUIManager::self->SelectKickReturn();
    m.t->RunFrame();
    PlaybookManager::Of(m.mm->playsSelection)->SelectPlay(1);
    const PlayManager& play = *m.mm->playManager;
    bool returned = false;
    for (int f = 0; f < 60 * 40 && !(returned && m.mm->playsSelection->open()); ++f) {
        m.t->RunFrame();
        returned = returned || (play.playActive && m.mm->ballState == BallState::Held);
    }
    ASSERT_TRUE(m.mm->playsSelection->open());
    ASSERT_TRUE(m.mm->IsUserOnOffense());
}

// Picks `slot` of the open panel's page, then waits out the pre-snap counter.
void PickPassPlay(Match& m, int slot) {
    PlaybookManager::Of(m.mm->playsSelection)->SelectPlay(slot);
    for (int f = 0; f < 120; ++f) m.t->RunFrame();
    ASSERT_EQ(m.mm->playManager->playType, PlayType::Pass);
    ASSERT_TRUE(m.mm->allowSnap);
}

plat::Key Digit(int k) { return static_cast<plat::Key>(static_cast<int>(plat::Key::Digit1) + k); }

// An icon-passing play of a drive: two hot routes (a deep route for the left receiver, a block
// for the tight end), the snap by Space, a key of a button left without a receiver, and the pass
// by the key of the first button, which leads its receiver.
TEST(ScriptedMatch, AnIconPassingPlayWithHotRoutes) {
    Match m;
    m.t->Use<plat::Screen>().SetResolution(1280, 720, false);
    ToFirstOffensivePlay(m);
    PlayersManager& players = *m.mm->playersManager;
    PlayManager& play = *m.mm->playManager;
    HotRouteScript& hot = *MatchUIManager::Of(m.mm->matchUIManager)->hotRouteScript;
    m.mm->buttonPassing = true;
    PickPassPlay(m, 4);
    // This passer waits about two seconds before he throws; the computer's rush would bring him
    // down first, so its defenders hold their spots.
    for (const auto& d : players.curCompScriptRef) d->defType = 4;
    ASSERT_TRUE(hot.hotRouteBtn->activeInHierarchy());
    EXPECT_FALSE(plat::UiTest::Find(*m.t, "Hot Route Button/Pad Hint")->activeSelf()) << "no pad, no pad hint";

    // The tight end stays in to block, all by taps: he is no receiver at the snap.
    ASSERT_EQ(plat::UiTest::Tap(*m.t, "Hot Route Button"), plat::ClickResult::Clicked);
    m.t->RunFrame();
    ASSERT_TRUE(hot.selectingHTRec);
    ASSERT_EQ(hot.receiverCount(), 5);
    int te = -1;
    for (int k = 0; k < hot.receiverCount(); ++k)
        if (hot.validRec[k]->position == "TE") te = k;
    ASSERT_GE(te, 0);
    PlayerAI& tightEnd = *hot.validRec[te];
    ASSERT_EQ(plat::UiTest::Tap(*m.t, "Receiver Select " + std::to_string(te + 1)), plat::ClickResult::Clicked)
        << "the button is over him on the screen";
    m.t->RunFrame();
    ASSERT_EQ(plat::UiTest::Tap(*m.t, "Route 7"), plat::ClickResult::Clicked);
    m.t->RunFrame();
    EXPECT_NE(tightEnd.blockType, 0);

    // The left receiver runs the fly route instead of the play's: a click of the mouse on the
    // hot-route button (lower left corner, 180 x 42, 24 from the edges), his key (1) and the fly
    // route's key (5). The button the mouse clicked must not take the Space that follows.
    plat::Pointer& mouse = m.t->Use<plat::InputSystem>().pointer();
    mouse.MoveTo({24.0f + 90.0f, 24.0f + 21.0f});
    m.t->RunFrame();
    mouse.SetButton(plat::PointerButton::Left, true);
    m.t->RunFrame();
    mouse.SetButton(plat::PointerButton::Left, false);
    m.t->RunFrame();
    ASSERT_TRUE(hot.selectingHTRec);
    PlayerAI& left = *hot.validRec[0];
    ASSERT_EQ(left.position, "WR");
    const std::vector<int16_t> playRoute = left.path;
    m.Tap(Digit(0));
    ASSERT_TRUE(hot.hotRoutesHolder->activeInHierarchy());
    EXPECT_EQ(plat::UiTest::ReadText(*m.t, "Route 5/label"), "FLY");
    m.Tap(Digit(4));
    EXPECT_FALSE(hot.selectingHTRec);
    EXPECT_NE(left.path, playRoute);

    const plat::Vector3 start = left.trans->position();
    m.Tap(plat::Key::Space);
    ASSERT_TRUE(play.playActive) << "Space snaps";
    const auto& buttons = m.mm->matchUIManager->receiverButtons;
    ASSERT_EQ(buttons[0]->assignedRec.get(), &left);
    ASSERT_FALSE(buttons[4]->assignedRec) << "four receivers once the tight end blocks";
    PlayerAI* passer = players.curUserScriptRef[5].get();

    // Key 5 has no receiver: no throw, the quarterback keeps the ball.
    for (int f = 0; f < 40; ++f) m.t->RunFrame();
    ASSERT_EQ(players.ballHolderScript.get(), passer);
    m.keys->Next().PressKey(Digit(4));
    m.t->RunFrames(2);
    EXPECT_FALSE(players.mouseDown);
    EXPECT_FALSE(players.throwStarted);
    EXPECT_EQ(m.mm->ballState, BallState::Held);
    EXPECT_EQ(players.ballHolderScript.get(), passer);
    m.keys->Next().ReleaseKey(Digit(4));
    for (int f = 0; f < 60; ++f) m.t->RunFrame();

    // Key 1: the ball goes ahead of the left receiver, down his new route.
    m.keys->Next().PressKey(Digit(0));
    plat::Vector3 at{}, facing{};
    for (int f = 0; f < 200 && m.mm->ballState != BallState::PassInAir; ++f) {
        at = left.trans->position();
        facing = left.trans->forward();
        m.t->RunFrame();
    }
    ASSERT_EQ(m.mm->ballState, BallState::PassInAir);
    EXPECT_EQ(players.passTarget.get(), left.object());
    EXPECT_LT(std::fabs(at.x - start.x), 1.0f) << "the fly route goes straight up the field";
    EXPECT_GT(at.z - start.z, 6.0f);
    const plat::Vector3 lead = players.passDestination - at;
    EXPECT_GT(plat::Vector3::Dot(lead, facing), 2.0f) << "thrown ahead of him";
    EXPECT_LT(std::fabs(lead.x), 2.0f);
}

// An aimed-passing play: a touch (the mouse on a desktop) aims the pass circle at a spot of the
// field and throws, and the ball comes down there.
TEST(ScriptedMatch, AnAimedPassComesDownAtTheAimedSpot) {
    Match m;
    m.t->Use<plat::Screen>().SetResolution(1280, 720, false);
    ToFirstOffensivePlay(m);
    PlayersManager& players = *m.mm->playersManager;
    PickPassPlay(m, 4);
    m.Tap(plat::Key::Space);
    ASSERT_TRUE(m.mm->playManager->playActive);
    plat::Object* circle = players.passCircle.get();
    EXPECT_TRUE(circle->activeInHierarchy());

    for (int f = 0; f < 30; ++f) m.t->RunFrame();
    ASSERT_EQ(players.userPlayerIndex, 5) << "the quarterback is player one's";

    // A point of the screen over the field about ten metres beyond the line, and the spot under
    // it as the camera sees it when the finger comes down.
    const plat::Camera& cam = *plat::Camera::main();
    auto ground = [&](plat::Vector2 screen) {
        const plat::Ray ray = cam.ScreenPointToRay(screen);
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    };
    plat::Vector2 touch{560.0f, 360.0f};
    while (touch.y < 700.0f && ground(touch).z < m.mm->ballOn + 10.0f) touch.y += 10.0f;
    const plat::Vector3 aim = ground(touch);
    ASSERT_GT(aim.z, m.mm->ballOn + 10.0f);
    m.keys->Next().TouchBegin(1, touch);
    m.t->RunFrame();
    EXPECT_NEAR(circle->position().x, aim.x, 0.3f) << "the camera moves a little within the frame";
    EXPECT_NEAR(circle->position().z, aim.z, 0.3f);
    m.keys->Next().TouchEnd(1, touch);
    for (int f = 0; f < 100 && m.mm->ballState != BallState::PassInAir; ++f) m.t->RunFrame();
    ASSERT_EQ(m.mm->ballState, BallState::PassInAir);
    EXPECT_FALSE(players.bulletPass) << "a released touch throws a lofted pass";
    EXPECT_LE(plat::Vector3::Distance(players.passDestination, {aim.x, 0.0f, aim.z}), circle->localScale.x * 0.5f + 0.05f)
        << "thrown into the circle";

    // The ball reaches the spot at catching height (1 m) on its way down.
    plat::Vector3 prev = m.mm->ballScript->Transform()->position();
    bool rising = true;
    std::optional<plat::Vector3> down;
    for (int f = 0; f < 300 && m.mm->ballState == BallState::PassInAir && !down; ++f) {
        m.t->RunFrame();
        const plat::Vector3 p = m.mm->ballScript->Transform()->position();
        if (p.y < prev.y) rising = false;
        if (!rising && p.y <= 1.0f) down = prev + (p - prev) * ((prev.y - 1.0f) / (prev.y - p.y));
        prev = p;
    }
    ASSERT_TRUE(down) << "the ball was caught or fell before coming down to 1 m";
    EXPECT_NEAR(down->x, aim.x, 1.0f);
    EXPECT_NEAR(down->z, aim.z, 1.0f);
}

}  // namespace
}  // namespace kestrune
