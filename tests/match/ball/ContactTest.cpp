// What a player's touch on the ball means by ball state, play kind and side, the bookings of
// catches, interceptions, drops and knock-downs, the onside rebound, and the catch roll.
#include <gtest/gtest.h>

#include "match/players/ball/BallFixture.h"

namespace kestrune {
namespace {

using test::Hash;

// What one touch led to, as Touch() reads it from the match. A dropped pass and an onside rebound
// both count as Nothing, so the tests that care about those check the bookings or the ball as
// well.
enum class Outcome { Takes, Nothing, PlayEnds };

// Ratings that make the catch roll certain either way at any difficulty.
constexpr int kSureHands = 300;
constexpr int kStoneHands = -300;

// Sets up one scrimmage and reuses it: Live() puts the match back to a known play, then Touch()
// hands the ball one player and reads the result. A test that needs other values, such as a fumble
// timer, sets them between the two calls.
class Contact : public ::testing::Test {
protected:
    Contact() {
        s.SetUpScrimmage(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, true);
        s.players->DeactivatePlayers();  // touches are handed to the rules directly
    }

    // A live play of `type` with the ball free at (0, 1, 20) in `state`.
    void Live(PlayType type, int state) {
        s.play->playType = type;
        s.play->playActive = true;
        s.play->playOver = false;
        s.match->onsideKick = false;
        s.match->turnover = false;
        s.match->runClock = false;
        s.match->fumbleTimer = 0;
        // Both records of the holder are cleared, or Touch() could take a holder left by the touch
        // before for a new catch.
        s.players->ballHolder = nullptr;
        s.players->ballHolderScript = nullptr;
        s.players->ballThrown = false;
        s.ball->toss = false;
        // A catch parents the ball to a hand, so it is detached before it gets its place on the
        // field.
        s.ball->Transform()->SetParent(nullptr, false);
        s.ball->PlaceAtRest({0, 1, 20}, {0, 0, 0});
        s.ball->Body()->isKinematic = false;
        // Bookings start again at zero here, so the counts a test expects are those of the touches
        // since its last Live().
        s.stats->userTeamStats = TeamStats();
        s.stats->compTeamStats = TeamStats();
        s.stats->droppedPasses = s.stats->droppedPassesP2 = 0;
        s.stats->uTurnovers = s.stats->cTurnovers = 0;
        // A catch motion left over on either team would let a player catch a pass that the case
        // means to go by.
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) p->anim->SetInteger(Hash("CatchType"), 0);
        // Set last, so that nothing done above, such as placing the ball, can leave another state
        // in its stead.
        s.match->SetBallState(state);
    }

    Outcome Touch(PlayerAI& p) {
        // Remembered so that a play that was over before the touch is not reported as ended by it.
        const bool overBefore = s.play->playOver;
        s.ball->TouchedBy(&p);
        // Tested before the holder, so a touch that ends the play counts as PlayEnds even if the
        // player also has the ball.
        if (s.play->playOver && !overBefore) return Outcome::PlayEnds;
        if (s.players->ballHolderScript.get() == &p) {
            EXPECT_EQ(s.match->ballState, BallState::Held);
            // The ball hangs from a finger of the left hand on a field goal and of the right hand
            // on other plays.
            EXPECT_EQ(s.ball->Transform()->parent(), (s.play->playType == PlayType::FG ? p.leftHandFinger : p.rightHandFinger).get());
            return Outcome::Takes;
        }
        return Outcome::Nothing;
    }

    test::BallScene s;
};

TEST_F(Contact, RulesByBallStatePlayKindAndToucher) {
    const struct {
        const char* what;
        int state;
        PlayType type;
        bool userPlayer;  // the user's team attacks
        int slot;
        // At 0 the player is in no catch motion, and a pass goes by even with sure hands.
        int catchType;
        // Sure or stone hands make the pass rows certain; the others carry a plain 50, as their
        // outcome is not meant to hang on a roll.
        int catching;
        // A fumble can be picked up once this is above 15: the defender's rows at 15 and 16 differ
        // in nothing else. A loose punt or kickoff is taken at 0.
        int fumbleTimer;
        Outcome outcome;
    } cases[] = {
        {"pass, receiver not in a catch motion", BallState::PassInAir, PlayType::Pass, true, 8, 0, kSureHands, 0, Outcome::Nothing},
        {"pass, receiver catches", BallState::PassInAir, PlayType::Pass, true, 8, 1, kSureHands, 0, Outcome::Takes},
        {"pass, receiver drops", BallState::PassInAir, PlayType::Pass, true, 8, 5, kStoneHands, 0, Outcome::Nothing},
        {"pass, defender intercepts", BallState::PassInAir, PlayType::Pass, false, 9, 2, kSureHands, 0, Outcome::Takes},
        {"a throw on a run play is never caught", BallState::PassInAir, PlayType::Run, true, 8, 1, kSureHands, 0, Outcome::Nothing},
        {"snap, quarterback", BallState::InTransit, PlayType::Run, true, 5, 0, 50, 0, Outcome::Takes},
        {"pitch or snap, anyone", BallState::InTransit, PlayType::Punt, false, 3, 0, 50, 0, Outcome::Takes},
        {"fumble, too early", BallState::Loose, PlayType::Run, false, 4, 0, 50, 15, Outcome::Nothing},
        {"fumble, recovered", BallState::Loose, PlayType::Run, false, 4, 0, 50, 16, Outcome::Takes},
        {"fumble on a field goal", BallState::Loose, PlayType::FG, true, 5, 0, 50, 16, Outcome::Takes},
        {"loose punt, kicking side downs it", BallState::Loose, PlayType::Punt, true, 7, 0, 50, 0, Outcome::PlayEnds},
        {"loose punt, returner", BallState::Loose, PlayType::Punt, false, 9, 0, 50, 0, Outcome::Takes},
        {"loose kickoff, anyone at once", BallState::Loose, PlayType::Kickoff, true, 2, 0, 50, 0, Outcome::Takes},
        {"kicked kickoff", BallState::Kicked, PlayType::Kickoff, false, 9, 0, 50, 0, Outcome::Takes},
        {"kicked punt", BallState::Kicked, PlayType::Punt, false, 9, 0, 50, 0, Outcome::Takes},
        {"kicked field goal", BallState::Kicked, PlayType::FG, false, 9, 0, 50, 0, Outcome::Nothing},
        {"at rest on a run", BallState::AtRest, PlayType::Run, true, 5, 0, 50, 0, Outcome::Nothing},
        {"held on a pass", BallState::Held, PlayType::Pass, false, 2, 0, 50, 0, Outcome::Nothing},
        {"dead on a punt", BallState::Dead, PlayType::Punt, true, 2, 0, 50, 0, Outcome::Takes},
    };
    for (const auto& c : cases) {
        Live(c.type, c.state);
        // Live() zeroes the timer, so the case's own value has to follow it.
        s.match->fumbleTimer = c.fumbleTimer;
        PlayerAI& p = c.userPlayer ? s.User(c.slot) : s.Comp(c.slot);
        p.catching = c.catching;
        p.fatigue = 100;
        p.anim->SetInteger(Hash("CatchType"), c.catchType);
        EXPECT_EQ(Touch(p), c.outcome) << c.what;
    }
}

TEST_F(Contact, CatchInterceptionDropAndKnockDownBookings) {
    // Team statistics are looked up by a player's index on the team, not by the slot in the
    // lineup.
    const int userQb = s.User(5).indexOnTeam;
    const int compQb = s.Comp(5).indexOnTeam;
    {  // completion
        Live(PlayType::Pass, BallState::PassInAir);
        s.players->ballThrown = true;
        PlayerAI& r = s.User(8);
        r.catching = kSureHands;
        r.anim->SetInteger(Hash("CatchType"), 1);
        Touch(r);
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbComp, userQb), 1);
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.receptions, r.indexOnTeam), 1);
        EXPECT_FALSE(s.match->turnover);
        EXPECT_EQ(r.anim->GetInteger(Hash("CatchType")), 0);  // catch motions reset
    }
    {  // interception by the other team
        Live(PlayType::Pass, BallState::PassInAir);
        PlayerAI& d = s.Comp(9);
        d.catching = kSureHands;
        d.anim->SetInteger(Hash("CatchType"), 2);
        Touch(d);
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbInts, userQb), 1);
        EXPECT_EQ(TeamStats::Get(s.stats->compTeamStats.ints, d.indexOnTeam), 1);
        // The completion of the block above was cleared by Live(), so 0 here shows that an
        // interception is not booked as a completion too.
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbComp, userQb), 0);
        EXPECT_TRUE(s.match->turnover);
        EXPECT_EQ(s.stats->uTurnovers, 1);
    }
    {  // drop by a receiver, then a knock-down by a defender: the ball flies on
        Live(PlayType::Pass, BallState::PassInAir);
        PlayerAI& r = s.User(7);
        r.catching = kStoneHands;
        r.anim->SetInteger(Hash("CatchType"), 5);
        Touch(r);
        EXPECT_EQ(s.stats->droppedPasses, 1);
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.drops, r.indexOnTeam), 1);
        // No Live() in between: the drop has to leave the pass in the air for the next player to
        // touch.
        PlayerAI& d = s.Comp(8);
        d.catching = kStoneHands;
        d.anim->SetInteger(Hash("CatchType"), 1);
        Touch(d);
        EXPECT_EQ(TeamStats::Get(s.stats->compTeamStats.knockDowns, d.indexOnTeam), 1);
        // A defender's miss is a knock-down and not a drop, so the second drop count stays at 0.
        EXPECT_EQ(s.stats->droppedPassesP2, 0);
        EXPECT_EQ(s.match->ballState, BallState::PassInAir);
        EXPECT_FALSE(s.players->ballHolder);
    }
    {  // a fumble recovered by the defence is booked; by the side that fumbled it is not
        Live(PlayType::Run, BallState::Loose);
        // Past the 15 at which a fumble is still out of reach. Live() resets it, so it is set
        // again for the second touch.
        s.match->fumbleTimer = 20;
        Touch(s.User(3));
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.fumRec, s.User(3).indexOnTeam), 0);
        Live(PlayType::Run, BallState::Loose);
        s.match->fumbleTimer = 20;
        Touch(s.Comp(3));
        EXPECT_EQ(TeamStats::Get(s.stats->compTeamStats.fumRec, s.Comp(3).indexOnTeam), 1);
        // The count comes from the defender's recovery alone, since Live() cleared it after the
        // first touch.
        EXPECT_EQ(s.stats->uTurnovers, 1);
    }
    (void)compQb;
}

TEST_F(Contact, OnsideKickGoesToTheKickersAndBouncesOffReceiversOneTimeInSeven) {
    int rebounds = 0;
    const int tries = 600;
    for (int i = 0; i < tries; ++i) {
        Live(PlayType::Kickoff, BallState::Kicked);
        s.match->onsideKick = true;
        // Taken after Live() has placed the ball. No steps run before the comparison, so the
        // rebound has to move the ball within the touch itself.
        const plat::Vector3 before = s.BallPos();
        if (Touch(s.Comp(4)) == Outcome::Nothing) {
            ++rebounds;
            EXPECT_EQ(s.match->ballState, BallState::Loose);
            EXPECT_EQ(s.BallPos(), before + plat::Vector3(-1, 0, -1));
        }
    }
    // Allows roughly 60 to 120 rebounds in 600 tries. The standard deviation of the share is about
    // 0.015, so 0.05 is more than three of them.
    EXPECT_NEAR(rebounds / static_cast<double>(tries), 0.15, 0.05);
    // The kicking side must not bounce the ball away: at the receivers' rate, 50 touches without a
    // rebound would have a chance of about 0.0003. The remainder spreads them over slots 0 to 10.
    for (int i = 0; i < 50; ++i) {
        Live(PlayType::Kickoff, BallState::Loose);
        s.match->onsideKick = true;
        EXPECT_EQ(Touch(s.User(i % 11)), Outcome::Takes);
        EXPECT_FALSE(s.match->turnover);
    }
}

TEST_F(Contact, ATouchAfterADeadKickoffStartsNoClockAndBooksNoTurnover) {
    Live(PlayType::Kickoff, BallState::Dead);
    // Ends the play after Live(), which starts one. In the rule table a dead ball on a live punt
    // is still taken, so the ended play is what matters here.
    s.play->playActive = false;
    s.play->playOver = true;
    EXPECT_EQ(Touch(s.Comp(9)), Outcome::Nothing);
    EXPECT_FALSE(s.match->runClock);
    EXPECT_FALSE(s.match->turnover);
    EXPECT_FALSE(s.players->ballHolder);
    // During the play the returner's catch starts the clock and is a change of possession only.
    Live(PlayType::Kickoff, BallState::Kicked);
    EXPECT_EQ(Touch(s.Comp(9)), Outcome::Takes);
    EXPECT_TRUE(s.match->runClock);
    EXPECT_TRUE(s.match->turnover);
    // The match's turnover flag is set by the return, but neither team's turnover count may move.
    EXPECT_EQ(s.stats->uTurnovers + s.stats->cTurnovers, 0);
}

TEST_F(Contact, CatchRollByDifficultySideRatingAndStamina) {
    const struct {
        const char* what;
        int difficulty;
        bool userTeam;  // pType 1
        bool offence;   // side 1
        int catching;
        float fatigue;
        // The fractions are worked out in place: (142 - 31) / 142 is 0.782, or about 3127 catches
        // in 4000 draws.
        double rate;  // expected share of catches
    } cases[] = {
        {"rookie, user's fresh receiver, 99", 10, true, true, 99, 100, 158.0 / 160},
        {"rookie, other team's fresh defender, 80", 10, false, false, 80, 100, 0},
        {"rookie, other team's receiver, 80 tired to 60", 10, false, true, 80, 60, (130 - 46) / 130.0},
        {"hall of fame, user's receiver, 70", 1, true, true, 70, 100, (142 - 31) / 142.0},
        {"hall of fame, other team's defender, 90", 1, false, false, 90, 100, (38 - 11) / 38.0},
        {"pro, user's defender, 85", 7, true, false, 85, 100, (54 - 16) / 54.0},
    };
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    for (const auto& c : cases) {
        s.match->difficulty = c.difficulty;
        PlayerAI& p = c.userTeam ? s.User(8) : s.Comp(8);
        p.catching = c.catching;
        p.fatigue = c.fatigue;
        int caught = 0;
        const int draws = 4000;
        // Calls the roll directly, so neither the catch motion nor the bookings of a touch take
        // part.
        for (int i = 0; i < draws; ++i)
            if (s.ball->determineCatch(&p, c.userTeam ? 1 : 2, c.offence ? 1 : 2)) ++caught;
        // Over 4000 draws the standard deviation of the share is at most sqrt(0.25 / 4000) =
        // 0.008, so the tolerance is about three of them.
        EXPECT_NEAR(caught / static_cast<double>(draws), c.rate, 0.025) << c.what;
    }
}

TEST_F(Contact, NoCatchOutOfTheFieldAndNoInterceptionOnATry) {
    s.match->difficulty = 10;
    PlayerAI& r = s.User(8);
    PlayerAI& d = s.Comp(8);
    // With certain hands, a refused catch can come only from the ball's place or from the try.
    r.catching = d.catching = kSureHands;
    // The rows close in on the edges: z 52.4 is in and 52.6 is out, x 13 is in and -13.2 is out.
    // On a try the receiver may still catch where the defender may not.
    const struct {
        plat::Vector3 ball;
        bool pat;
        bool receiver, defender;
    } cases[] = {
        {{0, 1, 52.4f}, false, true, true},   {{0, 1, 52.6f}, false, false, false},
        {{13.0f, 1, 30}, false, true, true},  {{-13.2f, 1, 30}, false, false, false},
        {{0, 1, 45}, true, true, false},
    };
    for (const auto& c : cases) {
        s.ball->PlaceAtRest(c.ball, {0, 0, 0});
        s.match->runningPat = c.pat;
        EXPECT_EQ(s.ball->determineCatch(&r, 1, 1), c.receiver) << c.ball.x << "," << c.ball.z;
        EXPECT_EQ(s.ball->determineCatch(&d, 2, 2), c.defender) << c.ball.x << "," << c.ball.z;
    }
}

}  // namespace
}  // namespace kestrune
