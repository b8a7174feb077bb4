/*
 * Ends plays in many ways and checks what EndPlay leaves behind: the clock, the try after a late
 * touchdown, the ball's spot, the passing aids, the players' poses and the announcer's call. Most
 * tests are tables run on one shared match, so each row first restores the state that the previous
 * EndPlay changed. EndPlay does most of its work at once, but the play-over pose needs further
 * frames, so that test checks it later.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MatchFixture.h"
#include "data/AudioPool.h"
#include "platform/audio/AudioSource.h"
#include "ui/AnnouncerScript.h"

using namespace kestrune;

namespace {

class EndPlay : public test::MatchFixture {};

struct ClockRuleCase {
    PlayEndType type;
    int down;
    bool turnover;
    PlayType playType;
    bool clockRuns;
};

// In these rows the clock runs on after a tackle, a made field goal or a safety, provided the down
// is below 4, there was no turnover and the play was no punt or kickoff. The other endings stop it
// whatever the down.
TEST_F(EndPlay, ClockRuleByEndDownTurnoverAndKick) {
    const ClockRuleCase cases[] = {
        {PlayEndType::Tackle, 3, false, PlayType::Run, true},
        {PlayEndType::Tackle, 1, false, PlayType::Pass, true},
        {PlayEndType::Tackle, 4, false, PlayType::Run, false},
        {PlayEndType::Tackle, 2, true, PlayType::Pass, false},
        {PlayEndType::Tackle, 1, false, PlayType::Kickoff, false},
        {PlayEndType::Tackle, 4, false, PlayType::Punt, false},
        {PlayEndType::Tackle, 2, false, PlayType::Punt, false},
        {PlayEndType::MadeFG, 3, false, PlayType::FG, true},
        {PlayEndType::MadeFG, 4, false, PlayType::FG, false},
        {PlayEndType::Safety, 2, false, PlayType::Run, true},
        {PlayEndType::Safety, 2, true, PlayType::Run, false},
        {PlayEndType::OOB, 1, false, PlayType::Run, false},
        {PlayEndType::Touchdown, 2, false, PlayType::Pass, false},
        {PlayEndType::Incomplete, 3, false, PlayType::Pass, false},
        {PlayEndType::Incomplete, 1, false, PlayType::FG, false},
    };
    mm->gameLength = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "end " << static_cast<int>(c.type) << " down " << c.down << " turnover "
                                          << c.turnover << " play " << static_cast<int>(c.playType));
        // Set before each row, so a stopped clock can only be the work of this row's EndPlay.
        mm->runClock = true;
        mm->endOfPlayTimer = 0;
        mm->down = c.down;
        mm->turnover = c.turnover;
        play->playType = c.playType;
        play->playActive = true;
        play->playOver = false;
        // A value other than zero, so the check below shows that EndPlay really starts the timer
        // afresh.
        mm->afterPlayTimer = 77;
        mm->clockTimer = 100.4f;
        GiveBall(User(6), 20.0f);
        mm->EndPlay(c.type);
        EXPECT_EQ(mm->runClock, c.clockRuns);
        // 100.4 elapsed seconds count as 101, so 300 - 101 = 199 remain. When the clock stops, the
        // recorded time stays 0.
        EXPECT_EQ(mm->endOfPlayTimer, c.clockRuns ? 199 : 0) << "the remaining whole seconds shown";
        EXPECT_TRUE(play->playOver);
        EXPECT_FALSE(play->playActive);
        EXPECT_EQ(play->playEndType, c.type);
        EXPECT_EQ(mm->afterPlayTimer, 0);
    }
}

TEST_F(EndPlay, TouchdownAfterTheTimeRanOutLeavesTheTryToBePlayed) {
    const struct {
        float clockTimer;
        bool runningPat;
        // A timer equal to the game length already counts as time run out, so 300.0 extends and
        // 299.0 does not. The last row is the try itself, which must not earn another extension.
        bool extend;
    } cases[] = {{300.0f, false, true}, {301.5f, false, true}, {299.0f, false, false}, {300.0f, true, false}};
    mm->gameLength = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockTimer);
        mm->extendTime = false;
        mm->clockTimer = c.clockTimer;
        mm->runningPat = c.runningPat;
        mm->EndPlay(PlayEndType::Touchdown);
        EXPECT_EQ(mm->extendTime, c.extend);
    }
}

// A kick out of bounds is marked where it went out: the last play's spot would give its gain.
TEST_F(EndPlay, ForwardProgressIsKeptWhenSomeoneHoldsTheBallOrAKickGoesOut) {
    const struct {
        PlayEndType type;
        PlayType playType;
        bool held;
        bool kept;
    } cases[] = {{PlayEndType::Tackle, PlayType::Run, true, true},
                 {PlayEndType::OOB, PlayType::Punt, false, true},
                 {PlayEndType::OOB, PlayType::Kickoff, false, true},
                 {PlayEndType::Incomplete, PlayType::Pass, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A marker that the ball's position never takes here, so an untouched spot can be told
        // from a written one.
        field->tempBallPos = -99.0f;
        // Both links to the carrier are cleared, or the holder given in the first row would still
        // be there in the rows meant to have none.
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        if (c.held) GiveBall(User(6), 12.0f);
        // Placed after GiveBall and away from the carrier's 12, so finding 31.25 proves that the
        // spot comes from the ball.
        ball->object()->SetPosition({1.0f, 0.3f, 31.25f});
        play->playType = c.playType;
        mm->EndPlay(c.type);
        EXPECT_FLOAT_EQ(field->tempBallPos, c.kept ? 31.25f : -99.0f);
    }
}

TEST_F(EndPlay, PassAidsAndTouchControlsAreClearedForHumansOnly) {
    for (QuickMatchType kind : {QuickMatchType::PlayerVsAI, QuickMatchType::CoachMode}) {
        SCOPED_TRACE(static_cast<int>(kind));
        record->quickMatchType = kind;
        // The controls, buttons and circle are switched on again for each match type, because the
        // EndPlay of the round before cleared them.
        mobile->ShowOnScreenControls(true);
        hud->SetRecieverButtons(true);
        hud->receiverButtons[2]->assignedRec = User(8);
        players->passCircle->SetActive(true);
        players->recButtonIndex = 2;
        mm->EndPlay(PlayEndType::Incomplete);
        // The match type matters for the touch controls alone: coach mode leaves them shown, while
        // the passing aids below are cleared in both modes.
        EXPECT_EQ(mobile->onScreenControlsShown, kind == QuickMatchType::CoachMode);
        EXPECT_FALSE(players->passCircle->activeSelf());
        // -1 stands for no receiver button chosen.
        EXPECT_EQ(players->recButtonIndex, -1);
        for (auto& b : hud->receiverButtons) {
            EXPECT_FALSE(b->object()->activeSelf());
            EXPECT_FALSE(b->assignedRec);
        }
    }
}

// Every player is frozen in his pose, loses his catch type and his block, and settles into the
// play-over pose within half a second; the offence drops its coverage links.
TEST_F(EndPlay, PlayersSettleIntoThePlayOverPose) {
    auto standing = test::RefereeController(true);
    auto falling = test::RefereeController(false);
    for (int side = 0; side < 2; ++side)
        for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
            PlayerAI* p = side == 0 ? User(i) : Comp(i);
            // Alternates two animator set-ups along the slots, so the pose is checked from both on
            // either side.
            p->anim = p->object()->AddComponent<plat::Animator>(i % 2 ? falling : standing);
            p->anim->SetInteger(hashes->catchTypeInt, 2);
            // One blocker a side, in slot 3. He alone should have his speed set to zero, while the
            // others keep their 1.
            p->anim->SetBool(hashes->isBlockingBool, i == 3);
            p->anim->SetFloat(hashes->speedFloat, 1.0f);
            p->coveringPlayerScript = side == 0 ? Comp(i) : User(i);
        }
    t->RunFrame();
    mm->EndPlay(PlayEndType::OOB);
    for (int side = 0; side < 2; ++side)
        for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
            PlayerAI* p = side == 0 ? User(i) : Comp(i);
            // No frame has run since EndPlay, so the catch type, the block flag and the coverage
            // links must change within the call itself.
            EXPECT_EQ(p->anim->GetInteger(hashes->catchTypeInt), 0);
            EXPECT_FALSE(p->anim->GetBool(hashes->isBlockingBool));
            EXPECT_FLOAT_EQ(p->anim->GetFloat(hashes->speedFloat), i == 3 ? 0.0f : 1.0f) << "only a blocker stops";
            // The user side loses its links as the offence; the computer's players, as the
            // defence, keep theirs.
            EXPECT_EQ(static_cast<bool>(p->coveringPlayerScript), side == 1) << "the user side attacks";
        }
    // Forty frames are more than the half second allowed, so by then the play-over flag must be
    // set on both sides.
    for (int f = 0; f < 40; ++f) t->RunFrame();  // two-thirds of a second
    for (int side = 0; side < 2; ++side)
        for (size_t i = 0; i < PlayersManager::kSlots; ++i)
            EXPECT_TRUE((side == 0 ? User(i) : Comp(i))->anim->GetBool(hashes->playOverBool));
}

// The announcer's tackle call follows where the carrier went down.
TEST_F(EndPlay, TackleCallFollowsTheCarriersGain) {
    auto* pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
    // Each pool list gets one clip named after it, so the name of the clip that plays tells which
    // list was chosen.
    auto clip = [](const char* name) { return plat::AudioClip::OfLength(name, 1.0); };
    pool->safety = {clip("safety")};
    pool->normalTackle = {clip("normalTackle")};
    pool->tackledForLoss = {clip("tackledForLoss")};
    pool->normalTackleShort = {clip("normalTackleShort")};
    pool->normalTackleMed = {clip("normalTackleMed")};
    auto* announcer = t->CreateObject("Announcer")->AddComponent<AnnouncerScript>();
    announcer->audioPool = pool;
    announcer->audioSource = announcer->object()->AddComponent<plat::AudioSource>();
    mm->announcerScript = announcer;

    // Each z is compared with ballOn, set to 20 below. 19 is a loss, 20 + 2.9 * 0.48 = 21.392 a
    // short gain, 20 + 4 * 0.48 = 21.92 a medium one, and 26 is past both special calls. A
    // negative z is a safety with or without a turnover, but a turnover rules out the call for a
    // loss.
    const struct {
        float z;
        bool turnover;
        std::set<std::string> allowed;
        const char* mustHear;
    } cases[] = {
        {-0.6f, false, {"safety"}, "safety"},
        {-0.6f, true, {"safety"}, "safety"},
        {19.0f, false, {"normalTackle", "tackledForLoss"}, "tackledForLoss"},
        {20.0f + 2.9f * 0.48f, false, {"normalTackle", "normalTackleShort"}, "normalTackleShort"},
        {20.0f + 4.0f * 0.48f, false, {"normalTackle", "normalTackleMed"}, "normalTackleMed"},
        {26.0f, false, {"normalTackle"}, "normalTackle"},
        {19.0f, true, {"normalTackle"}, "normalTackle"},
    };
    mm->ballOn = 20.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "z " << c.z << " turnover " << c.turnover);
        std::set<std::string> heard;
        // Several rows allow two calls, so one trial could not show both that the special call
        // occurs and that no wrong one does. Sixty trials collect what is heard.
        for (int trial = 0; trial < 60; ++trial) {
            // Stopped and emptied first, so a clip left from the trial before is not taken for
            // this one's call.
            announcer->audioSource->Stop();
            announcer->audioSource->clip.reset();
            mm->turnover = c.turnover;
            GiveBall(User(6), c.z);
            mm->EndPlay(PlayEndType::Tackle);
            // A trial in which nothing plays adds no name, so silence is accepted as long as the
            // required call is heard at least once.
            if (announcer->audioSource->isPlaying()) heard.insert(announcer->audioSource->clip->name);
        }
        for (const auto& name : heard) EXPECT_TRUE(c.allowed.count(name)) << name;
        EXPECT_TRUE(heard.count(c.mustHear));
    }
}

}  // namespace
