/*
 * Checks what ChangePossession does to the spot, the sides, the play-call panels and the camera,
 * and when the quarterback is forced to run. A kickoff keeps the match state and uses a fixed
 * spot, while a change at the spot swaps offence and defence and turns the field round. The spot
 * is measured from the attacking side's own goal line, so the new value is normally 48 minus the
 * old one. Tests set the last play and its ending first, since those choose the case.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

class Possession : public test::MatchFixture {};

TEST_F(Possession, KickoffSpotAndPanels) {
    // At 0.48 units to a yard, 12.0 is the 25 yard line, used after a safety, and 16.8 is the 35,
    // used after a touchdown or field goal.
    const struct {
        PlayEndType lastEnd;
        bool userAttacks;
        QuickMatchType kind;
        float spot;
    } cases[] = {
        {PlayEndType::Safety, true, QuickMatchType::PlayerVsAI, 12.0f},
        {PlayEndType::Touchdown, true, QuickMatchType::PlayerVsAI, 16.8f},
        {PlayEndType::MadeFG, false, QuickMatchType::PlayerVsAI, 16.8f},
        {PlayEndType::Touchdown, true, QuickMatchType::PlayerVsPlayer, 16.8f},
        {PlayEndType::Safety, false, QuickMatchType::PlayerVsPlayer, 12.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.lastEnd) << " user attacks " << c.userAttacks
                                          << " kind " << static_cast<int>(c.kind));
        // Only the record is changed and CopySetup is not called again, so ChangePossession must
        // take the match kind from the record at the time of the call.
        record->quickMatchType = c.kind;
        // Both panels start on offence, so a receiver's panel has to be switched over, and a
        // second panel that should be left alone still shows its default page.
        for (PlaybookManager* p : {p1Panel, p2Panel}) p->SetToOffense();
        play->playEndType = c.lastEnd;
        const auto state = c.userAttacks ? MatchManager::MatchState::userOnOffense
                                         : MatchManager::MatchState::userOnDefense;
        mm->SetCurrentMatchState(state);
        // Neither of the two kickoff spots, so a spot that was not updated fails. The two flags
        // set next must both be cleared.
        mm->ballOn = 33.0f;
        mm->runningPat = mm->extendTime = true;
        mm->ChangePossession(ChangePosType::Kickoff);
        EXPECT_FLOAT_EQ(mm->ballOn, c.spot);
        EXPECT_FLOAT_EQ(mm->ballOnHash, 0.1f);
        EXPECT_EQ(mm->currentMatchState, state) << "the scoring side kicks";
        EXPECT_FALSE(mm->runningPat);
        EXPECT_FALSE(mm->extendTime);
        EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kKickPage);
        EXPECT_EQ(p1Panel->onOffense, c.userAttacks) << "kickoff page for the kicker, returns for the receiver";
        if (c.kind == QuickMatchType::PlayerVsPlayer) {
            EXPECT_EQ(p2Panel->currentFormation, PlaybookManager::kKickPage);
            EXPECT_EQ(p2Panel->onOffense, !c.userAttacks);
        } else {
            EXPECT_EQ(p2Panel->currentFormation, PlaybookManager::kDefaultPage) << "no second panel against the computer";
        }
        EXPECT_EQ(mm->down, 1);
        EXPECT_FLOAT_EQ(mm->firstDown, c.spot + 4.8f);
    }
}

TEST_F(Possession, AtTheSpotTheFieldIsSeenFromTheNewOffence) {
    // Most rows are 48 - ballOn, such as a punt at 30 giving 18. A kickoff that went out with
    // nobody holding the ball gives 16.8 and not 48 - 38.4 = 9.6. In the row with the carrier at
    // 48.5 the result still comes from ballOn; his own z would give -0.5.
    const struct {
        PlayType lastPlay;
        PlayEndType lastEnd;
        bool held;
        float carrierZ;
        float ballOn;
        float spot;
    } cases[] = {
        {PlayType::Punt, PlayEndType::Tackle, true, 30.0f, 30.0f, 18.0f},
        {PlayType::Run, PlayEndType::Tackle, true, 10.0f, 10.0f, 38.0f},
        {PlayType::Kickoff, PlayEndType::OOB, false, 0.0f, 38.4f, 16.8f},
        {PlayType::Kickoff, PlayEndType::OOB, true, 48.5f, 38.4f, 9.6f},
        {PlayType::Kickoff, PlayEndType::OOB, true, 40.0f, 40.0f, 8.0f},
        {PlayType::Kickoff, PlayEndType::Tackle, true, 30.0f, 30.0f, 18.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.lastPlay) << " " << static_cast<int>(c.lastEnd)
                                          << " held " << c.held << " at " << c.carrierZ);
        // Each change flips the sides, so the state is put back for every row. The holder is
        // cleared below for the same reason: a carrier from the row before would turn an untouched
        // kickoff into a held one.
        mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        play->playType = c.lastPlay;
        play->playEndType = c.lastEnd;
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        if (c.held) GiveBall(Comp(9), c.carrierZ);
        mm->ballOn = c.ballOn;
        mm->ballOnHash = 1.2f;
        mm->down = 5;
        mm->ChangePossession(ChangePosType::AtPos);
        EXPECT_NEAR(mm->ballOn, c.spot, 1e-4f);
        EXPECT_FLOAT_EQ(mm->ballOnHash, 0.0f);
        EXPECT_EQ(mm->down, 1);
        EXPECT_TRUE(mm->IsUserOnDefense());
    }
}

TEST_F(Possession, SidesSwapWithTheirPanels) {
    for (QuickMatchType kind : {QuickMatchType::PlayerVsAI, QuickMatchType::PlayerVsPlayer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        record->quickMatchType = kind;
        p1Panel->SetToOffense();
        p2Panel->SetToDefense();
        play->playType = PlayType::Run;
        mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        // Called twice, so the swap is tested both ways. Against the computer the second panel
        // stays on defence throughout; with two players it is always the opposite of the first.
        mm->ChangePossession(ChangePosType::AtPos);
        EXPECT_TRUE(mm->IsUserOnDefense());
        EXPECT_FALSE(p1Panel->onOffense);
        EXPECT_EQ(p2Panel->onOffense, kind == QuickMatchType::PlayerVsPlayer);
        mm->ChangePossession(ChangePosType::AtPos);
        EXPECT_TRUE(mm->IsUserOnOffense());
        EXPECT_TRUE(p1Panel->onOffense);
        EXPECT_FALSE(p2Panel->onOffense);
    }
}

TEST_F(Possession, CameraGoesBackBehindTheNewSpot) {
    camera->cameraType = CameraType::Normal;
    // The spot becomes 48 - 30 = 18, and the camera is placed 7 units behind that, at z = 11.
    mm->ballOn = 30.0f;
    play->playType = PlayType::Pass;
    mm->ChangePossession(ChangePosType::AtPos);
    const plat::Vector3 p = camera->object()->position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 8.2f);
    EXPECT_FLOAT_EQ(p.z, 18.0f - 7.0f);

    camera->cameraType = CameraType::Coach;
    // A position no reset would produce, so a camera that moved would show.
    camera->object()->SetPosition({5, 5, 5});
    mm->ChangePossession(ChangePosType::Kickoff);
    EXPECT_FLOAT_EQ(camera->object()->position().z, 5.0f) << "other views stay where they are";
}

// The quarterback is made to scramble 2.5 to 4 seconds after the snap unless he has thrown.
TEST_F(Possession, ScrambleIsForcedOnlyWhenTheBallIsStillHeld) {
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown);
        // The first pass leaves this flag true, so it has to be cleared before the second. Each
        // pass lasts past 4 seconds, so the earlier routine has already made its decision by then.
        mm->forceQBScamble = false;
        players->ballThrown = false;
        mm->StartRoutine(mm->ForceQBToScramble());
        for (int f = 0; f < 140; ++f) t->RunFrame();  // 2.33 s
        EXPECT_FALSE(mm->forceQBScamble);
        // Set only after the routine has started waiting, so it must look at ballThrown when the
        // wait ends, not when it begins. The 140 + 110 = 250 frames come to about 4.17 seconds,
        // just beyond the longest wait.
        players->ballThrown = thrown;
        for (int f = 0; f < 110; ++f) t->RunFrame();  // past 4 s
        EXPECT_EQ(mm->forceQBScamble, !thrown);
    }
}

}  // namespace
