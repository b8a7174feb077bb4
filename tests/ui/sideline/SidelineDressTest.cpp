// The sideline extras of a match: team creation dresses the home sideline in the home team's
// uniform, and the extras still take their places along the field when they start.
#include <gtest/gtest.h>

#include <cmath>

#include "data/ContentBootstrap.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/TeamUniformSelector.h"
#include "data/Uniform.h"
#include "data/UniformManager.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayersManager.h"
#include "support/TestEngine.h"
#include "match/players/SidelineManager.h"
#include "match/players/SidelinePlayer.h"

namespace kestrune {
namespace {

TEST(SidelineDress, HomeExtrasWearTheHomeUniformAndFaceTheField) {
    test::TestEngine engine;
    ContentBootstrap::Ensure(*engine);
    ModManager* mods = ModManager::Create(*engine);
    auto* record = engine->CreateObject("Record")->AddComponent<PersistentData>();
    auto* players = engine->CreateObject("Players")->AddComponent<PlayersManager>();
    SidelineManager* home = PlayerBuilder::BuildSideline(*engine, "Home Sideline", 6);
    SidelineManager* away = PlayerBuilder::BuildSideline(*engine, "Away Sideline", 6);
    players->homeSideline = home;
    players->awaySideline = away;
    // Along the left touchline, as a match scene places them.
    for (int i = 0; i < 6; ++i) {
        home->players[i]->object()->SetPosition({-15.0f, 0.0f, -10.0f + 4.0f * i});
        away->players[i]->object()->SetPosition({15.0f, 0.0f, -10.0f + 4.0f * i});
    }
    engine->RunFrame();  // everything started: the chooser's uniform map, the extras' places

    const int team = 5;
    const auto problems = players->CreateTeamPlayers(1, team);  // the user's side, at home
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(mods->uniformManager);
    const std::shared_ptr<Uniform> uniform =
        mods->uniformManager->GetUniformsForTeam(team, record->homeUniIndex);
    ASSERT_NE(uniform, nullptr);

    for (const plat::Ref<SidelinePlayer>& extra : home->players) {
        ASSERT_TRUE(extra && extra->uniManager);
        EXPECT_EQ(extra->uniManager->currentCustomUniform, uniform);
        const plat::Vector3 f = extra->object()->forward();
        EXPECT_GT(f.x, 0.49f) << "faces the field from the left touchline";
        EXPECT_EQ(extra->object()->position().y, 0.0f);
    }
    for (const plat::Ref<SidelinePlayer>& extra : away->players) {
        EXPECT_EQ(extra->uniManager->currentCustomUniform, nullptr) << "not dressed by side 1";
        EXPECT_LT(extra->object()->forward().x, -0.49f);
    }
}

}  // namespace
}  // namespace kestrune
