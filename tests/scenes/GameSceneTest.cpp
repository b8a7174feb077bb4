/*
 * Builds the match scene in a test engine and checks what stands in it once it has started: teams,
 * clock, root order, extras, cheerleaders, the analytics event and the camera button. The
 * fixture's tests share one loader, which fills the match record, registers the scene, loads it
 * and runs a frame, in that order, because the match takes its set-up from the record as it
 * starts. Two tests work without the loader: one stops between creation and the first start, and
 * the other loads the scene twice to see which set-up each load plays.
 */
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
#include "platform/render/MeshRenderer.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "data/AssetManager.h"
#include "data/TeamAssetManager.h"
#include "data/ArtImage.h"
#include "scenes/GameScene.h"
#include "ui/CameraMovement.h"
#include "ui/CheerleaderManager.h"
#include "support/TestEngine.h"
#include "ui/GUIManager.h"
#include "ui/PlaybookManager.h"

using namespace kestrune;

namespace {

// gtest makes a new fixture for each test, so each has its own engine. mm is null until Load has
// run, so a test calls Load before it touches the match.
class GameScene : public ::testing::Test {
protected:
    // quarters is the record's setting and not a number of quarters or minutes: 0 gives a game
    // length of 180, 1 gives 300 and 2 gives 600. The team numbers 3 and 8 differ, so a swap of
    // the two sides would show.
    void Load(int quarters, bool heatMap) {
        auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = QuickMatchType::AIVsAI;
        record->userTeamIndex = 3;
        record->compTeamIndex = 8;
        record->quarterLength = quarters;
        RegisterGameScene(*t, {.heatMap = heatMap});
        // The record and the scene's registration must both be in place by now, since this load
        // uses them. The frame after it gives the components their start.
        t->LoadScene(kGameScene);
        t->RunFrame();
        mm = MatchManager::instance.get();
        ASSERT_NE(mm, nullptr);
    }
    // Gives the place of the first root object with this name in the engine's list, or -1 when
    // there is none. Tests use it both to compare the order and to ask whether an object exists.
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
        // The players of both sides exist after the first frame but are still switched off.
        EXPECT_FALSE(players->curUserPlayers[i]->activeSelf());
        EXPECT_FALSE(players->curCompPlayers[i]->activeSelf());
    }
    EXPECT_EQ(mm->userTeamIndex, 3);
    EXPECT_EQ(mm->compTeamIndex, 8);
    // Setting 1 gives 300 seconds, which the clock writes as "5:00". The text is checked both in
    // the match and on the screen's label, as the two are separate copies.
    EXPECT_EQ(mm->gameLength, 300);
    EXPECT_EQ(mm->defaultClock, "5:00");
    EXPECT_EQ(GUIManager::self->clockTxt->text, "5:00");
    EXPECT_EQ(mm->afterPlayTimer, 1000);
    EXPECT_EQ(mm->kickScript->powerMax, 270);
    // An exact comparison of floats. It holds while the scene reaches the same sum, and another
    // way of computing the place could differ in the last bit.
    EXPECT_EQ(mm->ballScript->Transform()->position().z, 16.8f + 0.5f);
    EXPECT_FALSE(PersistentData::pd->homeTeamAbbrev.empty()) << "the record's team art and names were filled";
}

// Compares places in the root list, which stand for the order of the step callbacks. The heat map
// is asked for so that its place can be checked too.
TEST_F(GameScene, StepCallbacksInTheFixedOrder) {
    Load(0, true);
    EXPECT_EQ(mm->gameLength, 180);
    const int match = RootIndex("Match"), ball = RootIndex("Ball"), kick = RootIndex("KickMeter"),
              heat = RootIndex("HeatMap"), player = RootIndex("User 0");
    // Rules out a missing object for the whole chain: with match at 0 or more and each later index
    // larger, none of the others can be -1.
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
    // Builds the objects directly, without loading the scene or running a frame, so the state
    // between creation and the first start can be looked at.
    BuildGameScene(*t, {});
    // Each flag is read as the table is filled, so the table has to stand before RunFrame. Later
    // it could not tell a singleton registered at creation from one registered at its start.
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
    // Keeps the loop from passing on an empty or nearly empty scene, where there would be hardly a
    // component to check.
    EXPECT_GT(components, 100);
    // Shows that the frame is what starts components, so the unstarted ones counted above were
    // really seen before their start.
    t->RunFrame();
    EXPECT_TRUE(MatchManager::instance->started());
}

// The sideline extras stand off the field, beside their own half of it, inside the stands.
TEST_F(GameScene, SidelineExtrasStandAlongTheSidelines) {
    Load(1, false);
    PlayersManager& players = *mm->playersManager;
    // The home side has negative x and the away side positive. Multiplying by sign lets one pair
    // of bounds serve both: a home extra at x = -14 gives 14, which lies between 12.8 and 15.6.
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

// The squad stands on the home side off the field, dressed in the record's team's uniform, and
// each cheerleader's hair comes from the squad's colours.
TEST_F(GameScene, CheerleadersStandOffTheFieldInTheTeamsUniform) {
    Load(1, false);
    const int root = RootIndex("Cheerleaders");
    ASSERT_GE(root, 0);
    // The search for the root by name gave a place in the list, and the same list is indexed here.
    // No frame runs between the two, so the place still holds.
    const CheerleaderManager* squad = t.engine.RootObjects()[static_cast<size_t>(root)]->GetComponent<CheerleaderManager>();
    ASSERT_NE(squad, nullptr);
    ASSERT_FALSE(squad->cheerleaders.empty());
    // Team 3 is the user's team that Load put in the record.
    const auto uniform = AssetManager::instance->teamAssetManager->LoadCheerleaderUniforms(3)->Texture();
    for (const auto& c : squad->cheerleaders) {
        ASSERT_TRUE(c && c->hairRenderer);
        const plat::Vector3 p = c->object()->position();
        // No sign is needed as for the sideline extras: the whole squad is on the home side, so x
        // must lie between -13.7 and -12.8.
        EXPECT_LT(p.x, -12.8f) << "off the field";
        EXPECT_GT(p.x, -13.7f) << "in front of the bench";
        // The range is 0 to 48 widened by 4.8 at both ends, so the squad may stand a little past
        // the stretch that the sideline extras keep to.
        EXPECT_TRUE(p.z >= -4.8f && p.z <= 52.8f);
        const auto& hair = squad->hair;
        // Looks for the very material among the squad's own, so a copy with the same colour would
        // not pass.
        EXPECT_NE(std::find(hair.begin(), hair.end(), c->hairRenderer->sharedMaterial()), hair.end());
        const plat::Object* body = c->object()->Find("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetComponent<plat::MeshRenderer>()->sharedMaterial()->mainTexture, uniform);
    }
}

// The match scene reports its match once, as it starts.
TEST_F(GameScene, SendsTheMatchAnalyticsEventOnce) {
    // Services takes ownership of the sink, so a plain pointer is kept for reading the events
    // afterwards. The sink must be in place before Load, because the event is sent as the match
    // starts.
    auto sink = std::make_unique<plat::RecordingAnalytics>();
    plat::RecordingAnalytics* events = sink.get();
    t->Use<plat::Services>().SetAnalytics(std::move(sink));
    Load(1, false);
    // Runs further frames so that an event sent again on a later frame would be counted.
    for (int f = 0; f < 3; ++f) t->RunFrame();
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_EQ(events->events[0].name, "QuickMatch");
    EXPECT_EQ(std::get<std::string>(events->events[0].values.at("matchType")), "AIVsAI");
}

TEST_F(GameScene, HeatMapOnlyWhenAskedFor) {
    Load(1, false);
    EXPECT_EQ(RootIndex("HeatMap"), -1);
}

// The camera-type button stays hidden under the matchup window while the intro fly-by runs, and
// comes with the start button.
TEST_F(GameScene, CameraButtonWaitsForTheEndOfTheFlyBy) {
    Load(1, false);
    GUIManager* gui = GUIManager::self.get();
    ASSERT_TRUE(gui && gui->cameraTypeButton);
    const CameraMovement* camera = CameraMovement::Of(mm->cameraScript);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->cameraType, CameraType::Pan);
    EXPECT_FALSE(gui->cameraTypeButton->activeSelf());
    // Starts the game by a direct call instead of waiting for the fly-by to run out, so the button
    // has to come from the start itself.
    gui->StartAIVsAIGame();
    EXPECT_TRUE(gui->cameraTypeButton->activeSelf());
}

// The result is read in two places that must agree: the match has the user side on defense, and
// the play selection is not set to offence.
TEST_F(GameScene, ComputerMatchStartsWithTheUserSideReceiving) {
    Load(1, false);
    mm->StartAIVsAIGame();
    EXPECT_TRUE(mm->IsUserOnDefense());
    EXPECT_FALSE(mm->getBallAtHalf);
    EXPECT_FALSE(PlaybookManager::Of(mm->playsSelection)->onOffense);
}

}  // namespace

// A set-up handed to the scene reaches the match's clock and teams at that load, whatever the
// record says; a later load (a quick match from the menus after the command line's) plays the
// record's again.
TEST(GameSceneSetup, GivenSetupPlaysItsLoadAndTheRecordTheNext) {
    test::TestEngine t;
    auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
    record->quickMatchType = QuickMatchType::AIVsAI;
    record->userTeamIndex = 3;
    record->compTeamIndex = 8;
    record->quarterLength = 2;
    // The values checked below all differ from the record's, so each check tells which of the two
    // was used. Quarter setting 0 gives 180 where the record's 2 gives 600, and userIsHome is
    // false where the record leaves it true.
    RegisterGameScene(*t, {.setup = MatchSetup{.userTeamIndex = 5,
                                               .compTeamIndex = 9,
                                               .userIsHome = false,
                                               .difficulty = 4,
                                               .quarterLength = 0,
                                               .kind = QuickMatchType::AIVsAI}});
    // The rows are loads in order, not separate cases: the second is right only because the first
    // has used up the given set-up.
    const struct {
        int user, comp, gameLength;
        bool userIsHome;
    } loads[] = {{5, 9, 180, false}, {3, 8, 600, true}};
    for (const auto& l : loads) {
        t->LoadScene(kGameScene);
        t->RunFrame();
        // Read again after each load, since the match manager belongs to the scene that was
        // loaded.
        const MatchManager* mm = MatchManager::instance.get();
        ASSERT_NE(mm, nullptr);
        EXPECT_EQ(mm->userTeamIndex, l.user);
        EXPECT_EQ(mm->compTeamIndex, l.comp);
        EXPECT_EQ(mm->userIsHomeTeam, l.userIsHome);
        EXPECT_EQ(mm->gameLength, l.gameLength);
    }
    EXPECT_EQ(record->quarterLength, 2) << "the scene leaves the record as the menus wrote it";
}
