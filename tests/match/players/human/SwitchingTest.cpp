// Which player each human steers: the ring and the group jumps, the refusals, touch cycling,
// the nearest free player and what assigning and releasing a player does.
#include <gtest/gtest.h>

#include "HumanFixture.h"
#include "platform/ui/Text.h"

namespace kestrune {
namespace {

using test::Hash;
using plat::PadControl;

class Switching : public ::testing::Test {
protected:
    Switching() {
        // The user defends, which is the side on which the pre-snap switch applies.
        s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, false, false);
        s.JoinPad();
    }
    // One press of a pad control, then the pre-snap switch.
    void Press(PadControl c) {
        // The release gets a frame of its own, so that calling this again with the same control
        // counts as a new press.
        s.pad->Next().Press(c);
        s.t->RunFrame();
        s.players->SetUserPlayerIndex(false);
        s.pad->Next().Release(c);
        s.t->RunFrame();
    }
    test::HumanScene s;
};

TEST_F(Switching, ButtonsRunTheRingAndJumpGroups) {
    const struct {
        const char* name;
        PadControl button;
        int from;
        // The slots expected after each press in turn, each press starting from where the last one
        // ended.
        std::vector<int> then;
    } cases[] = {
        {"next from 7", PadControl::Action1, 7, {9, 8, 10, 0, 1}},
        {"previous from 1", PadControl::Action2, 1, {0, 10, 8, 9, 7, 6}},
        {"group jumps", PadControl::Action3, 2, {4, 7, 0, 4}},
        {"group jump from a back", PadControl::Action3, 9, {0}},
        {"group jump from a backer", PadControl::Action3, 5, {7}},
    };
    // The ring does not follow the slot numbers: 9 comes between 7 and 8, and 10 leads on to 0.
    // Going back from 1 therefore gives 0, 10, 8, 9, 7, 6. Group jumps land on 4, 7 or 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.players->SetUserPlayer(c.from);
        for (int expected : c.then) {
            Press(c.button);
            EXPECT_EQ(s.players->userPlayerIndex, expected);
            // The index and the script must name the same player, because code may read either.
            EXPECT_EQ(s.players->userPlayerScript.get(), &s.User(expected));
        }
    }
}

TEST_F(Switching, RefusedOnKickoffsAfterThePlayAndWithShiftHeld) {
    const struct {
        const char* name;
        PlayType type;
        bool over;
        bool shift;
    } cases[] = {
        {"kickoff", PlayType::Kickoff, false, false},
        {"play over", PlayType::Run, true, false},
        {"shift held", PlayType::Run, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.play->playType = c.type;
        s.play->playOver = c.over;
        // Each case starts again from slot 3, so an index of 3 after the presses means that they
        // were refused.
        s.players->SetUserPlayer(3);
        if (c.shift) s.pad->Next().PressKey(plat::Key::LeftShift);
        Press(PadControl::Action1);
        Press(PadControl::Action2);
        EXPECT_EQ(s.players->userPlayerIndex, 3);
        // Touch cycling is refused in the same cases (Shift does not hold it back).
        s.centre->PostCycleDefensivePlayerRightNoification();
        // With Shift held the touch still moves one place along the ring, from 3 to 4.
        EXPECT_EQ(s.players->userPlayerIndex, c.shift ? 4 : 3);
        // Key, play type and over flag are put back, so that each case tests one reason alone.
        s.pad->Next().ReleaseKey(plat::Key::LeftShift);
        s.t->RunFrame();
        s.play->playType = PlayType::Run;
        s.play->playOver = false;
    }
}

TEST_F(Switching, TouchCyclesOnlyWhileTheUserDefends) {
    s.players->SetUserPlayer(7);
    s.centre->PostCycleDefensivePlayerRightNoification();
    EXPECT_EQ(s.players->userPlayerIndex, 9);
    // Two steps left from 9 pass through 7 to 6, the same ring as the buttons use.
    s.centre->PostCycleDefensivePlayerLeftNoification();
    s.centre->PostCycleDefensivePlayerLeftNoification();
    EXPECT_EQ(s.players->userPlayerIndex, 6);
    // Once the user attacks, the same touch must leave the index alone.
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    s.centre->PostCycleDefensivePlayerRightNoification();
    EXPECT_EQ(s.players->userPlayerIndex, 6);
}

TEST_F(Switching, AssigningShowsRingLabelAndReleasingStopsTheRunBetweenPlays) {
    PlayersManager& pm = *s.players;
    pm.SetUserPlayer(2);
    PlayerAI& two = s.User(2);
    EXPECT_TRUE(two.circle->activeSelf());
    EXPECT_TRUE(two.anim->GetBool(Hash("ControlledByUser")));
    EXPECT_EQ(s.ui->playerTxt->text, two.playerName);
    EXPECT_EQ(s.ui->nameHolder->position(), s.Body(two)->position());
    const struct {
        const char* name;
        bool live;
        float speedAfter;
    } cases[] = {{"between plays", false, 0.0f}, {"during the play", true, 5.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left slot 4 steered, so slot 2 is taken again to have something to
        // release.
        pm.SetUserPlayer(2);
        s.play->playActive = c.live;
        // A running speed is set by hand to show what the release does to it: 5.5 drops to 0
        // between plays, where nothing else would stop him, and is kept during the play.
        two.anim->SetFloat(Hash("Speed"), 5.5f);
        pm.SetUserPlayer(4);
        EXPECT_FALSE(two.circle->activeSelf());
        EXPECT_FALSE(two.anim->GetBool(Hash("ControlledByUser")));
        EXPECT_FLOAT_EQ(two.anim->GetFloat(Hash("Speed")), c.speedAfter);
        EXPECT_EQ(s.ui->playerTxt->text, s.User(4).playerName);
    }
    s.play->playActive = false;
    // A negative index releases the player without choosing another; his ring and label go too.
    pm.SetUserPlayer(-1);
    EXPECT_FALSE(pm.userPlayer);
    EXPECT_FALSE(pm.userPlayerScript) << "a released player is no longer skipped as steered";
    EXPECT_EQ(s.ui->playerTxt->text, "");
    for (int i = 0; i < PlayersManager::kSlots; ++i) EXPECT_FALSE(s.User(i).circle->activeSelf()) << i;
    pm.SetUserPlayer(11);  // out of range: nothing
    EXPECT_FALSE(pm.userPlayer);
}

TEST_F(Switching, NearestFreePlayerSkipsBlockersAndTiesKeepTheLowerSlot) {
    PlayersManager& pm = *s.players;
    // The slots stand 2 apart along x, from 0 for slot 0 to 20 for slot 10, so each distance can
    // be read off the slot number.
    for (int i = 0; i < PlayersManager::kSlots; ++i) s.Body(s.User(i))->SetPosition({i * 2.0f, 0.0f, 30.0f});
    s.ball->Transform()->SetPosition({6.0f, 0.0f, 30.0f});  // on slot 3
    EXPECT_EQ(pm.FindClosestUserPlayer(1), 3);
    // With slot 3 out, slots 2 (x = 4) and 4 (x = 8) are both 2 away from the ball at x = 6.
    s.User(3).isBlocking = true;
    EXPECT_EQ(pm.FindClosestUserPlayer(1), 2) << "2 and 4 are as near; the lower slot";
    // A carrier is the point of interest; a pass in the air its landing spot.
    pm.ballHolder = s.User(9).object();
    pm.ballHolderScript = &s.User(9);
    EXPECT_EQ(pm.FindClosestUserPlayer(1), 9);
    // The holder is cleared so that the pass decides. The landing spot at x = 20 is on slot 10,
    // while the ball's own place would still give slot 2.
    pm.ballHolder.reset();
    s.match->ballState = BallState::PassInAir;
    pm.passDestination = {20.0f, 0.0f, 30.0f};
    EXPECT_EQ(pm.FindClosestUserPlayer(1), 10);
    // With nobody free there is no nearest player, and the user is left steering no one.
    for (int i = 0; i < PlayersManager::kSlots; ++i) s.User(i).isBlocking = true;
    pm.SetClosestPlayer(1);
    EXPECT_EQ(pm.userPlayerIndex, -1);
    EXPECT_FALSE(pm.userPlayer);
}

}  // namespace
}  // namespace kestrune
