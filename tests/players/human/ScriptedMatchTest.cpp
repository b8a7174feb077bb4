// The Game scene against the computer with scripted input: the scene's human-control pieces are
// there and wired, a touch reaches both listeners, and after the computer's kickoff player one
// steers the returner with the keyboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "input/ControllerNotificationCenter.h"
#include "input/UserManager.h"
#include "match/BallScript.h"
#include "match/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/input/InputSystem.h"
#include "players/PlayerAI.h"
#include "players/PlayersManager.h"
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
    ASSERT_TRUE(m.mm->matchUIManager->hotRouteScript);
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
    m.mm->playsSelection->SelectPlay(1);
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
    m.mm->playsSelection->SelectPlay(1);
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

}  // namespace
}  // namespace kestrune
