// Team creation: every built-in roster dressed onto eleven players per side, uniforms and
// sidelines by home and away, jersey numbers checked once, and the manager's list operations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlayersFixture.h"
#include "data/AssetManager.h"
#include "data/ContentText.h"
#include "data/TeamAssetManager.h"
#include "data/TeamUniformSelector.h"
#include "data/Uniform.h"
#include "data/UniformManager.h"
#include "match/BallScript.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kestrune {
namespace {

using test::PlayersScene;

// Builds sides with CreateTeamPlayers or the fixture's CreateTeams and compares players, uniforms
// and sideline extras with the roster text and art they came from. Creating a side loads its
// attributes, dresses its players and returns a list of roster problems; a separate
// TransferAttributes call then turns a player into a given roster row. Side 1 is the user's team
// and side 2 the computer's throughout. The later tests need no teams, because the scene's players
// and their colliders exist before any roster is loaded.
const std::string& TeamName(int index) {
    return AssetManager::instance->teamAssetManager->teamAssets[index].teamName;
}

// Works backwards from the picture on the shirt: the texture at index k of jerseyNumbers stands
// for number k + 1, so index 0 means 1. It returns 0 when no picture matches, which is not a valid
// number and so fails the callers' checks.
int NumberShown(const PlayersManager& pm, const UniformManager& u) {
    const auto& tex = u.numberRend->sharedMaterial()->mainTexture;
    for (size_t k = 0; k < pm.jerseyNumbers.size(); ++k)
        if (pm.jerseyNumbers[k] == tex) return static_cast<int>(k) + 1;
    return 0;
}

TEST(TeamCreation, EveryRosterGivesElevenPlayersPerSideFromItsDepthChart) {
    PlayersScene s;
    const auto& teams = AssetManager::instance->teamAssetManager->teamAssets;
    ASSERT_EQ(teams.size(), 32u);
    // The default starters of the I formation, both sides.
    FormationPositions& layout = s.plays->iFormForm;
    for (int team = 0; team < 32; ++team) {
        SCOPED_TRACE(TeamName(team));
        // Each team meets the next one in the list, with 31 wrapping round to 0, so each roster is
        // loaded once for either side.
        const int other = (team + 1) % 32;
        s.match->userTeamIndex = team;
        s.match->compTeamIndex = other;
        // The returned list holds the problems found in the roster, so empty means that the
        // built-in text was accepted in full.
        EXPECT_TRUE(s.players->CreateTeamPlayers(1, team).empty());
        EXPECT_TRUE(s.players->CreateTeamPlayers(2, other).empty());
        // Stops the test before the attributes are dereferenced below.
        ASSERT_TRUE(s.players->userTeamAtt && s.players->compTeamAtt);
        EXPECT_TRUE(s.players->userTeamAtt->onUserTeam);
        EXPECT_FALSE(s.players->compTeamAtt->onUserTeam);
        for (int side = 1; side <= 2; ++side) {
            const int index = side == 1 ? team : other;
            // The roster is loaded again as plain text cells, so the expected values do not come
            // from the attributes that are being checked.
            const RosterGrid grid = AssetManager::instance->teamAssetManager->LoadTeamRoster(index);
            TeamAttributes& att = side == 1 ? *s.players->userTeamAtt : *s.players->compTeamAtt;
            for (int slot = 0; slot < PlayersManager::kSlots; ++slot) {
                PlayerAI& p = side == 1 ? s.User(slot) : s.Comp(slot);
                // Uniform and back references are checked before TransferAttributes runs, which
                // shows that creating the team has already set them.
                ASSERT_TRUE(p.uniManager->currentCustomUniform);
                EXPECT_EQ(p.uniManager->currentCustomUniform->TeamName, TeamName(index));
                EXPECT_EQ(p.matchManager.get(), s.match);
                EXPECT_EQ(p.playersManager.get(), s.players);
                EXPECT_EQ(p.hash.get(), s.ids);
                const int row = (*layout.GetPlayers(side == 1))[slot];
                TransferAttributes(att, row, p);
                const std::vector<std::string>& r = grid[row];
                const std::string& full = r[0];
                // The name is shortened to its first letter and whatever follows the first space,
                // so "Ab Cd Ef" becomes "A. Cd Ef".
                EXPECT_EQ(p.playerName, full.substr(0, 1) + ". " + full.substr(full.find(' ') + 1));
                EXPECT_EQ(p.number, *ContentText::ParseInt(r[2]));
                EXPECT_EQ(NumberShown(*s.players, *p.uniManager), p.number);
                EXPECT_EQ(p.position, r[5]);
                EXPECT_EQ(p.height, *ContentText::ParseInt(r[3]));
                // Ratings from the roster columns SPD TLB FUM CAT BLK ... (from column 6).
                EXPECT_EQ(p.tackleBreaking, *ContentText::ParseInt(r[7]));
                EXPECT_EQ(p.catching, *ContentText::ParseInt(r[9]));
                EXPECT_EQ(p.blocking, *ContentText::ParseInt(r[10]));
                EXPECT_EQ(p.tackling, *ContentText::ParseInt(r[15]));
                EXPECT_EQ(p.endurance, *ContentText::ParseInt(r[22]));
                EXPECT_EQ(p.onUserTeam, side == 1);
                EXPECT_EQ(p.indexOnTeam, row);
                // A newly loaded team starts with full stamina.
                EXPECT_FLOAT_EQ(p.fatigue, 100.0f);
            }
        }
    }
}

// The uniform index belongs to the place and not to the side. With the user at home, team 4 wears
// its uniform 2 and team 9 its uniform 0; with the user away, team 4 wears 0 and team 9 wears 2.
TEST(TeamCreation, SidesWearTheUniformAndDressTheSidelineOfTheirPlace) {
    const struct {
        bool userIsHome;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userIsHome ? "user at home" : "user away");
        PlayersScene s;
        // The two indices differ, as equal ones would hide a swap of home and away. They and
        // userIsHomeTeam are set before CreateTeams, which picks the uniforms.
        s.record->homeUniIndex = 2;
        s.record->awayUniIndex = 0;
        s.match->userIsHomeTeam = c.userIsHome;
        s.CreateTeams(4, 9);
        const auto& chooser = *s.mods->uniformManager;
        const auto userUni = chooser.GetUniformsForTeam(4, c.userIsHome ? 2 : 0);
        const auto compUni = chooser.GetUniformsForTeam(9, c.userIsHome ? 0 : 2);
        for (int slot = 0; slot < PlayersManager::kSlots; ++slot) {
            EXPECT_EQ(s.User(slot).uniManager->currentCustomUniform, userUni);
            EXPECT_EQ(s.Comp(slot).uniManager->currentCustomUniform, compUni);
        }
        const SidelineManager& home = *s.players->homeSideline;
        const SidelineManager& away = *s.players->awaySideline;
        // The extras follow the place as well: the home sideline wears the uniform of whichever
        // side plays at home.
        for (const auto& extra : home.players)
            EXPECT_EQ(extra->uniManager->currentCustomUniform, c.userIsHome ? userUni : compUni);
        for (const auto& extra : away.players)
            EXPECT_EQ(extra->uniManager->currentCustomUniform, c.userIsHome ? compUni : userUni);
        // Textures are compared by identity, so the player has to show the very picture that the
        // uniform or team asset holds, not a look-alike.
        EXPECT_EQ(s.User(0).uniManager->uniform->sharedMaterial()->mainTexture,
                  userUni->UniformTexture());
        EXPECT_EQ(s.User(0).uniManager->numberRend->sharedMaterial()->color, userUni->JerseyNumberColor);
        const auto& assets = AssetManager::instance->teamAssetManager->teamAssets;
        EXPECT_EQ(s.User(3).uniManager->helmet->sharedMaterial()->mainTexture, assets[4].helmetGraphic->Texture());
        EXPECT_EQ(s.Comp(3).uniManager->helmet->sharedMaterial()->mainTexture, assets[9].helmetGraphic->Texture());
        EXPECT_EQ(home.players[0]->uniManager->helmet->sharedMaterial()->mainTexture,
                  assets[c.userIsHome ? 4 : 9].helmetGraphic->Texture());
    }
}

TEST(TeamCreation, SidelineExtrasNeverWearARosterNumberOfTheirTeam) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        PlayersScene s(seed, 60);
        s.CreateTeams(0, 1);
        for (int side = 1; side <= 2; ++side) {
            const TeamAttributes& att = side == 1 ? *s.players->userTeamAtt : *s.players->compTeamAtt;
            const std::set<int> roster(att.number.begin(), att.number.end());
            // Pairing side 1 with the home sideline relies on the user playing at home in the
            // default scene; otherwise the extras would be held against the other team's roster.
            const SidelineManager& line = side == 1 ? *s.players->homeSideline : *s.players->awaySideline;
            std::multiset<int> worn;
            for (const auto& extra : line.players) {
                const int n = NumberShown(*s.players, *extra->uniManager);
                // A result of 0 would mean that an extra shows no known number picture. It would
                // also slip past the roster check, as 0 is not a roster number.
                EXPECT_GE(n, 1);
                EXPECT_EQ(roster.count(n), 0u) << n;
                worn.insert(n);
            }
            // With 60 extras and at most 46 free numbers, some share one.
            EXPECT_LT(std::set<int>(worn.begin(), worn.end()).size(), worn.size());
        }
    }
}

TEST(TeamCreation, BadJerseyNumbersAreReportedAndGetAFreeNumber) {
    PlayersScene s;
    // Changes the loaded asset in place, so it has to happen before CreateTeamPlayers reads the
    // roster.
    TeamAsset& team = AssetManager::instance->teamAssetManager->teamAssets[5];
    // Rows 3, 4 and 5 get a zero, a number above 99 and a text.
    const char* bad[] = {"0", "100", "7a"};
    std::vector<std::string_view> lines = ContentText::SplitLines(team.rosterText);
    std::string edited;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line(lines[i]);
        if (i >= 5 && i <= 7) {
            std::vector<std::string_view> f = ContentText::SplitFields(lines[i]);
            // In the raw text the jersey number is field 5, although the loaded grid in the first
            // test has it in column 2.
            f[5] = bad[i - 5];
            line.clear();
            for (size_t k = 0; k < f.size(); ++k) {
                if (k) line += '*';
                line += f[k];
            }
        }
        edited += line + (i + 1 < lines.size() ? "\n" : "");
    }
    // The split lines are views into rosterText, so the new text is gathered in a string of its
    // own and assigned only after the last view has been read.
    team.rosterText = edited;

    s.match->userTeamIndex = 5;
    const std::vector<std::string> problems = s.players->CreateTeamPlayers(1, 5);
    // Each bad row must give exactly one message, in row order; stopping here on a wrong count
    // keeps the loop below inside the list.
    ASSERT_EQ(problems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(problems[i].find("roster row " + std::to_string(i + 3)), std::string::npos) << problems[i];
        EXPECT_NE(problems[i].find(bad[i]), std::string::npos) << problems[i];
        EXPECT_TRUE(s.t->log.Contains(problems[i]));
    }
    // The replacements must stay within 1 to 99 and also miss the numbers that other rows hold, so
    // the 53 numbers have to be distinct.
    const TeamAttributes& att = *s.players->userTeamAtt;
    std::set<int> seen;
    for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
        EXPECT_GE(att.number[r], 1) << r;
        EXPECT_LE(att.number[r], 99) << r;
        EXPECT_TRUE(seen.insert(att.number[r]).second) << "number " << att.number[r] << " twice";
    }
    EXPECT_EQ(att.playerName[4].empty(), false);  // the rest of the roster was read
}

TEST(PlayersManagerState, StartValuesAndTheFirstManagerWins) {
    PlayersScene s;
    PlayersManager& pm = *s.players;
    EXPECT_EQ(PlayersManager::instance.get(), &pm);
    EXPECT_EQ(pm.userOne, 0);
    EXPECT_EQ(pm.userTwo, 1);
    EXPECT_EQ(pm.playersOnRoster, 53);
    EXPECT_FLOAT_EQ(pm.speedDampTime, 0.1f);
    EXPECT_EQ(pm.userPlayerIndex, -1);
    EXPECT_FALSE(pm.allowShifts);
    // Comparing the angles of two quaternions avoids depending on how 325, 175 and 275 read after
    // the conversion, since both sides go through it.
    EXPECT_EQ(pm.armRotation.eulerAngles(), plat::Quaternion::Euler(325, 175, 275).eulerAngles());
    EXPECT_NEAR(pm.passPosition.x, 0.00034f, 1e-9f);
    EXPECT_EQ(pm.playManager.get(), s.play);
    EXPECT_EQ(pm.matchStatsManager.get(), s.stats);
    EXPECT_EQ(pm.matchManager.get(), s.match);
    EXPECT_FALSE(pm.passCircle->GetComponent<plat::MeshRenderer>()->enabled());  // hidden at start

    plat::Object* copy = s.t->CreateObject("Second");
    copy->AddComponent<PlayersManager>();
    // The second manager removes its whole object during the next frame. A Ref turns empty when
    // that happens, while the raw pointer would dangle and must not be used after the frame.
    const plat::Ref<plat::Object> copyRef = copy;
    s.t->RunFrame();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(PlayersManager::instance.get(), &pm);
}

// GetPlayerIndex gives the slot within a side and does not tell which side: the user's player 3
// yields 3 and the computer's player 7 yields 7. An object that is not a player, or null, gives
// -1.
TEST(PlayersManagerState, FindsSlotsAndDeactivatesAll) {
    PlayersScene s;
    PlayersManager& pm = *s.players;
    const struct {
        const plat::Object* go;
        int slot;
    } cases[] = {{s.User(3).object(), 3}, {s.Comp(7).object(), 7}, {s.User(0).object(), 0},
                 {pm.homeSideline->object(), -1}, {nullptr, -1}};
    for (const auto& c : cases) EXPECT_EQ(pm.GetPlayerIndex(c.go), c.slot);
    pm.DeactivatePlayers();
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        EXPECT_FALSE(s.User(i).object()->activeSelf());
        EXPECT_FALSE(s.Comp(i).object()->activeSelf());
    }
}

// The ignored pairs cover two players of the user's side, two of the computer's, a mixed pair in
// either argument order, and the ball with a player of each side.
TEST(PlayersManagerState, ClearsEveryIgnoredPairOfCapsulesAndOfBallAndCapsule) {
    PlayersScene s;
    plat::Object* ballObject = s.t->CreateObject("Ball");
    auto* ball = ballObject->AddComponent<BallScript>();
    ball->ballCollider = ballObject->AddComponent<plat::SphereCollider>();
    // The manager needs to know the ball before the resets, as that is its way to the ball's
    // collider.
    s.players->ballScript = ball;
    auto& world = *s.t->GetSystem<plat::PhysicsWorld>();
    auto cap = [&](PlayerAI& p) { return p.capCollider.get(); };
    world.IgnoreCollision(cap(s.User(1)), cap(s.User(2)));
    world.IgnoreCollision(cap(s.Comp(10)), cap(s.Comp(0)));
    world.IgnoreCollision(cap(s.User(4)), cap(s.Comp(4)));
    world.IgnoreCollision(cap(s.Comp(9)), cap(s.User(6)));
    world.IgnoreCollision(ball->ballCollider.get(), cap(s.User(5)));
    world.IgnoreCollision(ball->ballCollider.get(), cap(s.Comp(8)));
    // Both resets run before the first check, so the test covers their joint effect and does not
    // say which of them clears which pairs.
    s.players->ResetPlayerCollisions();
    s.players->ResetIgnoreCollision();
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        EXPECT_FALSE(world.IsIgnored(ball->ballCollider.get(), cap(s.User(i))));
        EXPECT_FALSE(world.IsIgnored(ball->ballCollider.get(), cap(s.Comp(i))));
        // Goes through all slot pairs, not just the ones ignored above, so a reset that set a new
        // ignored pair would show up too.
        for (int j = 0; j < PlayersManager::kSlots; ++j) {
            EXPECT_FALSE(world.IsIgnored(cap(s.User(i)), cap(s.User(j))));
            EXPECT_FALSE(world.IsIgnored(cap(s.Comp(i)), cap(s.Comp(j))));
            EXPECT_FALSE(world.IsIgnored(cap(s.User(i)), cap(s.Comp(j))));
        }
    }
}

}  // namespace
}  // namespace kestrune
