#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DepthChart.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "services/ADManager.h"
#include "services/AchievementManager.h"
#include "controls/ControllerManagerGame.h"
#include "input/ControllerNotificationCenter.h"
#include "input/InputController.h"
#include "input/MobileControllerManager.h"
#include "input/UserManager.h"
#include "match/FatigueManager.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchStatsManager.h"
#include "match/players/HashIDs.h"
#include "ui/MatchUIManager.h"
#include "ui/ShowMessageScript.h"
#include "match/players/SidelineManager.h"
#include "data/TeamAttributes.h"
#include "match/BallScript.h"
#include "match/HeatMapManager.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "scenes/GameScene.h"
#include "support/TestEngine.h"
#include "ui/GUIManager.h"
#include "ui/PlaybookManager.h"

using namespace kestrune;

namespace {

class GameScene : public ::testing::Test {
protected:
    void Load(int quarters, bool heatMap) {
        auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = QuickMatchType::AIVsAI;
        record->userTeamIndex = 3;
        record->compTeamIndex = 8;
        record->quarterLength = quarters;
        RegisterGameScene(*t, {.heatMap = heatMap});
        t->LoadScene(kGameScene);
        t->RunFrame();
        mm = MatchManager::instance.get();
        ASSERT_NE(mm, nullptr);
    }
    int RootIndex(const std::string& name) const {
        const std::vector<plat::Object*> roots = t.engine.RootObjects();
        auto it = std::find_if(roots.begin(), roots.end(), [&](plat::Object* o) { return o->name == name; });
        return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
    }
    test::TestEngine t;
    MatchManager* mm = nullptr;
};

TEST_F(GameScene, StartsTheMatchFromTheRecord) {
    Load(1, false);
    PlayersManager* players = mm->playersManager.get();
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->matchManager.get(), mm) << "the players manager started first";
    ASSERT_TRUE(players->userTeamAtt && players->compTeamAtt) << "both teams created";
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        ASSERT_TRUE(players->curUserPlayers[i] && players->curCompPlayers[i]);
        EXPECT_FALSE(players->curUserPlayers[i]->activeSelf());
        EXPECT_FALSE(players->curCompPlayers[i]->activeSelf());
    }
    EXPECT_EQ(mm->userTeamIndex, 3);
    EXPECT_EQ(mm->compTeamIndex, 8);
    EXPECT_EQ(mm->gameLength, 300);
    EXPECT_EQ(mm->defaultClock, "5:00");
    EXPECT_EQ(GUIManager::self->clockTxt->text, "5:00");
    EXPECT_EQ(mm->afterPlayTimer, 1000);
    EXPECT_EQ(mm->kickScript->powerMax, 270);
    EXPECT_EQ(mm->ballScript->Transform()->position().z, 16.8f + 0.5f);
    EXPECT_FALSE(PersistentData::pd->homeTeamAbbrev.empty()) << "the record's team art and names were filled";
}

TEST_F(GameScene, StepCallbacksInTheFixedOrder) {
    Load(0, true);
    EXPECT_EQ(mm->gameLength, 180);
    const int match = RootIndex("Match"), ball = RootIndex("Ball"), kick = RootIndex("KickMeter"),
              heat = RootIndex("HeatMap"), player = RootIndex("User 0");
    ASSERT_GE(match, 0);
    EXPECT_LT(match, ball);
    EXPECT_LT(ball, kick);
    EXPECT_LT(kick, heat);
    EXPECT_LT(heat, player);
    EXPECT_TRUE(HeatMapManager::instance);
}

// Every singleton of the match is registered by its creation, and creation ends before any
// component starts, so no start step finds one missing.
TEST(GameSceneOrder, SingletonsAreRegisteredBeforeAnyStart) {
    test::TestEngine t;
    t->CreateObject("PersistentData")->AddComponent<PersistentData>()->quickMatchType = QuickMatchType::PlayerVsAI;
    BuildGameScene(*t, {});
    const struct {
        const char* name;
        bool registered;
    } singletons[] = {
        {"GUIManager", bool(GUIManager::self)},
        {"MatchUIManager", bool(MatchUIManager::instance)},
        {"ShowMessageScript", bool(ShowMessageScript::self)},
        {"BallScript", bool(BallScript::self)},
        {"FatigueManager", bool(FatigueManager::self)},
        {"FieldObjectsManager", bool(FieldObjectsManager::instance)},
        {"MatchManager", bool(MatchManager::instance)},
        {"MatchStatsManager", bool(MatchStatsManager::instance)},
        {"PlayManager", bool(PlayManager::instance)},
        {"PlayersManager", bool(PlayersManager::instance)},
        {"HashIDs", bool(HashIDs::self)},
        {"ControllerManagerGame", bool(ControllerManagerGame::self)},
        {"ControllerNotificationCenter", bool(ControllerNotificationCenter::instance)},
        {"InputController", bool(InputController::instance)},
        {"MobileControllerManager", bool(MobileControllerManager::instance)},
        {"UserManager", bool(UserManager::instance)},
        {"ADManager", bool(ADManager::instance)},
        {"AchievementManager", bool(AchievementManager::am)},
        {"PersistentData", bool(PersistentData::pd)},
        {"DepthChart", bool(DepthChart::self)},
        {"Plays", bool(Plays::self)},
    };
    for (const auto& s : singletons) EXPECT_TRUE(s.registered) << s.name;
    int components = 0;
    for (plat::Object* root : t->RootObjects())
        for (plat::Component* c : root->GetComponentsInChildren<plat::Component>(true)) {
            ++components;
            EXPECT_FALSE(c->started()) << root->name;
        }
    EXPECT_GT(components, 100);
    t->RunFrame();
    EXPECT_TRUE(MatchManager::instance->started());
}

// The sideline extras stand off the field, beside their own half of it, inside the stands.
TEST_F(GameScene, SidelineExtrasStandAlongTheSidelines) {
    Load(1, false);
    PlayersManager& players = *mm->playersManager;
    for (const auto& [sideline, sign] : {std::pair{players.homeSideline.get(), -1.0f}, {players.awaySideline.get(), 1.0f}}) {
        ASSERT_NE(sideline, nullptr);
        ASSERT_FALSE(sideline->players.empty());
        for (const auto& extra : sideline->players) {
            const plat::Vector3 p = extra->object()->position();
            EXPECT_GT(p.x * sign, 12.8f) << "off the field";
            EXPECT_LT(p.x * sign, 15.6f) << "in front of the banner wall";
            EXPECT_GT(p.z, 0.0f);
            EXPECT_LT(p.z, 48.0f);
        }
    }
}

TEST_F(GameScene, HeatMapOnlyWhenAskedFor) {
    Load(1, false);
    EXPECT_EQ(RootIndex("HeatMap"), -1);
}

TEST_F(GameScene, ComputerMatchStartsWithTheUserSideReceiving) {
    Load(1, false);
    mm->StartAIVsAIGame();
    EXPECT_TRUE(mm->IsUserOnDefense());
    EXPECT_FALSE(mm->getBallAtHalf);
    EXPECT_FALSE(PlaybookManager::Of(mm->playsSelection)->onOffense);
}

}  // namespace
