/*
 * Checks how stamina is spent and regained through the static calls of FatigueManager. The fixture
 * starts both rosters at full stamina; tests of a charge then set the rows they need, make the
 * call and read the team's fatigue array back. Despite its name that array holds what is left: 100
 * is fresh, 0 is spent. A charge finds its row through the player's indexOnTeam, not through his
 * slot on the field.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/FatigueManager.h"

using namespace kestrune;

namespace {

class Fatigue : public test::MatchFixture {
protected:
    // The base constructor has already created both TeamAttributes, so they can be filled here.
    // Endurance 60 makes 0.85 the cost factor wherever a test sets no other value.
    Fatigue() {
        manager = t->CreateObject("Fatigue")->AddComponent<FatigueManager>();
        for (auto* team : {players->userTeamAtt.get(), players->compTeamAtt.get()}) {
            team->fatigue.fill(100.0f);
            team->endurance.fill(60);
        }
    }
    // Returns a reference, so the same call sets a row before a charge and reads it afterwards.
    float& Stamina(bool user, int row) { return (user ? players->userTeamAtt : players->compTeamAtt)->fatigue[row]; }
    FatigueManager* manager = nullptr;
};

TEST_F(Fatigue, CostsAreScaledByEnduranceAndStayWithinRange) {
    struct Case {
        const char* name;
        bool user;
        int endurance;
        float start;
        void (*charge)(const PlayerAI*);
        float after;
    };
    // Expected values are start minus cost times (1 - endurance / 400), held at 0. Endurance 80
    // gives 0.8, so a tackle attempt costs 5 * 0.8 = 4 and leaves 96. The broken tackle starts at
    // 3 and must stop at 0 instead of going negative.
    const Case cases[] = {
        {"tackle attempt, endurance 80", true, 80, 100, FatigueManager::AttemptTackle, 96},
        {"made tackle, endurance 99", false, 99, 100, FatigueManager::MakeTackle, 100 - 5 * 0.7525f},
        {"block, endurance 60", true, 60, 50, FatigueManager::EngageBlock, 50 - 4 * 0.85f},
        {"catch", false, 60, 70, FatigueManager::CatchBall, 70 - 5 * 0.85f},
        {"broken tackle to nothing", true, 60, 3, FatigueManager::BreakTackle, 0},
        {"special move", true, 60, 80, FatigueManager::DoSpecialAction, 80 - 4 * 0.85f},
        {"pulling lineman", false, 60, 80, FatigueManager::PullLineman, 80 - 10 * 0.85f},
        {"tackled", true, 60, 80, FatigueManager::GetTackled, 80 - 5 * 0.85f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAI* p = c.user ? User(4) : Comp(4);
        // Slot 4 is tied to row 17, so a charge that used the slot number would leave row 17
        // unchanged and fail.
        p->indexOnTeam = 17;
        (c.user ? players->userTeamAtt : players->compTeamAtt)->endurance[17] = c.endurance;
        Stamina(c.user, 17) = c.start;
        Stamina(!c.user, 17) = 100;
        c.charge(p);
        EXPECT_NEAR(Stamina(c.user, 17), c.after, 1e-4f);
        EXPECT_FLOAT_EQ(Stamina(!c.user, 17), 100) << "the other side's roster is untouched";
    }
}

TEST_F(Fatigue, TackleAttemptAndTackleCostEightAtEndurance80) {
    players->userTeamAtt->endurance[3] = 80;
    User(2)->indexOnTeam = 3;
    // Each call costs 5 * 0.8 = 4, and the second starts from the 96 the first one left.
    FatigueManager::AttemptTackle(User(2));
    FatigueManager::MakeTackle(User(2));
    EXPECT_NEAR(Stamina(true, 3), 92.0f, 1e-4f);
}

TEST_F(Fatigue, RunningCostsAPointAUnitAndEveryPlayGivesTenBack) {
    PlayerAI* p = Comp(7);
    p->indexOnTeam = 9;
    players->compTeamAtt->endurance[9] = 80;
    Stamina(false, 9) = 90;
    p->startingPos = {0, 0, 10};
    // The move is 6 across and 8 forward, a straight distance of sqrt(36 + 64) = 10. At factor 0.8
    // that takes 90 down to 82, and the flat 10 of recovery brings it to 92.
    p->trans->SetPosition({6, 0, 18});
    FatigueManager::RunDistance(p);
    EXPECT_NEAR(Stamina(false, 9), 90 - 10 * 0.8f, 1e-4f);
    FatigueManager::RecoverAllPlayers();
    EXPECT_NEAR(Stamina(false, 9), 92.0f, 1e-4f) << "recovery is not scaled";
    EXPECT_FLOAT_EQ(Stamina(true, 52), 100.0f) << "never above 100";
    Stamina(true, 0) = 30;
    FatigueManager::RecoverAllPlayers();
    EXPECT_FLOAT_EQ(Stamina(true, 0), 40.0f) << "every roster place of both teams, each play";
}

TEST_F(Fatigue, RosterPlacesOutsideTheRosterAreIgnored) {
    FatigueManager::AddFatigue(true, 53, 50);
    FatigueManager::AddFatigue(false, -1, 50);
    // Reading each row of both teams also catches a write that landed on some other, valid row.
    for (int i = 0; i < TeamAttributes::playersOnRoster; ++i) {
        EXPECT_FLOAT_EQ(Stamina(true, i), 100.0f);
        EXPECT_FLOAT_EQ(Stamina(false, i), 100.0f);
    }
}

TEST_F(Fatigue, ColourAndMaterialBands) {
    // A separate material for each band lets the pointer comparison below tell them apart.
    for (auto& m : manager->fatigueColors) m = std::make_shared<plat::Material>();
    // A limit belongs to the more tired band: 85.01 is still band 0 but 85 is band 1, and 70 and
    // 50 work the same way.
    const struct {
        float stamina;
        int band;
        plat::Color color;
    } cases[] = {{100, 0, FatigueManager::fatigue1}, {85.01f, 0, FatigueManager::fatigue1},
                 {85, 1, FatigueManager::fatigue2},  {70.5f, 1, FatigueManager::fatigue2},
                 {70, 2, FatigueManager::fatigue3},  {50.01f, 2, FatigueManager::fatigue3},
                 {50, 3, FatigueManager::fatigue4},  {0, 3, FatigueManager::fatigue4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamina);
        EXPECT_EQ(FatigueManager::Band(c.stamina), c.band);
        const plat::Color got = FatigueManager::GetFatigueColor(c.stamina);
        EXPECT_FLOAT_EQ(got.r, c.color.r);
        EXPECT_FLOAT_EQ(got.g, c.color.g);
        EXPECT_FLOAT_EQ(got.b, c.color.b);
        EXPECT_EQ(FatigueManager::GetFatigueMaterial(c.stamina), manager->fatigueColors[static_cast<size_t>(c.band)]);
    }
    EXPECT_FLOAT_EQ(FatigueManager::fatigue2.g, 210.0f / 255.0f);
}

TEST_F(Fatigue, ASecondManagerStaysIdle) {
    // No frame is run, so the duplicate has to be noticed and logged while it is being added. It
    // stays alive, and self keeps pointing at the first manager.
    auto* second = t->CreateObject("Fatigue2")->AddComponent<FatigueManager>();
    EXPECT_EQ(FatigueManager::self.get(), manager);
    EXPECT_TRUE(second->alive());
    EXPECT_TRUE(t->log.Contains("Another FatigueManager already exists...there should only be one"));
}

}  // namespace
