// Picking a play and laying it out: the 22 placed from the layouts, the special-teams
// corrections, the consecutive-pick counter, the two-player pick order and the computer's snap.
#include <vector>

#include "PlaysFixture.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

// Recomputes where players should stand from the formation tables and compares that with what the
// play system did. A test first sets possession and the spot, then either lays out both plays
// directly with SetupPlay or hands over one side's pick with SetPlay, and reads positions, play
// type, clock and buttons afterwards. Possession has to come before the pick, because it decides
// which team's players take the offensive slots. The later tests let the virtual clock run, so
// that the computer's delayed snap fires or is shown to be cancelled.
class Setup : public PlaysFixture {};

TEST_F(Setup, BothSidesStandWhereTheirLayoutsPutThem) {
    // Flip and possession are crossed, since a mirrored layout and a swap of teams could each hide
    // a mistake in the other.
    for (bool flip : {false, true}) {
        for (bool userAttacks : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "flip " << flip << " user attacks " << userAttacks);
            Attacking(userAttacks);
            Spot(20.0f);
            // Set after Spot, which puts the hash back to 0. A nonzero hash shows that the flip
            // mirrors the layout around the ball and not around the middle of the field.
            mm->ballOnHash = 0.5f;
            PlayDataOff& off = lib->sb_shortOuts;  // a pass: no quarterback nudge is skipped
            PlayDataDef& def = lib->fourThree_baseMan;
            play->SetupPlay(&off, &def, flip, false);
            const float F = flip ? -1.0f : 1.0f;
            const FormationPositions& o = *off.GetFormation();
            const FormationPositionsDef& d = *def.GetFormation();
            // The defence has several sets of locations, and the offensive play's shift value
            // selects one. The same defensive call can therefore stand differently against another
            // offence.
            const auto& xd = d.GetXLocations(off.defFormShift);
            const auto& zd = d.GetZLocations(off.defFormShift);
            for (int i = 0; i < PlayersManager::kSlots; ++i) {
                SCOPED_TRACE(i);
                PlayerAI* attacker = userAttacks ? User(i) : Comp(i);
                PlayerAI* defender = userAttacks ? Comp(i) : User(i);
                // Layout units are half a field unit. A layout x of 3 gives 3 * 0.5 + 0.5 = 2.0,
                // and flipped -1.5 + 0.5 = -1.0. The hash is added after mirroring, and z is not
                // mirrored at all. The attackers stand 0.3 behind the ball.
                plat::Vector3 a{F * (*o.xLocations)[i] * 0.5f + 0.5f, 0.0f, 20.0f + (*o.zLocations)[i] * 0.5f - 0.3f};
                // The 0.3 in z cancels the gap of the other attackers, so slot 5 stands at the
                // ball plus half his layout z. His 0.05 in x is added after the flip and keeps its
                // sign in both directions.
                if (i == 5) a += plat::Vector3{0.05f, 0.0f, 0.3f};  // the quarterback steps up
                EXPECT_NEAR(At(attacker).x, a.x, 1e-4f);
                EXPECT_NEAR(At(attacker).z, a.z, 1e-4f);
                EXPECT_NEAR(At(defender).x, F * (*xd)[i] * 0.5f + 0.5f, 1e-4f);
                // The defence lines up 0.4 beyond the ball: 20 + 0.4 = 20.4, plus half the layout
                // z.
                EXPECT_NEAR(At(defender).z, (*zd)[i] * 0.5f + 20.4f, 1e-4f);
                EXPECT_NEAR(defender->trans->rotation().eulerAngles().y, 180.0f, 1e-3f);
                EXPECT_TRUE(attacker->object()->activeSelf());
            }
            EXPECT_EQ(play->playType, PlayType::Pass);
            EXPECT_TRUE(mm->allowSnap);
            EXPECT_FALSE(play->playOver);
        }
    }
}

TEST_F(Setup, NoDefenderStandsBeyondTheBackOfTheEndZone) {
    Attacking(true);
    // With the ball on 50 a defender's unlimited z is half his layout value plus 50.4, so each one
    // with a layout z above 4.2 has to be pulled back to 52.5.
    Spot(50.0f);
    play->SetupPlay(&lib->gln_dive, &lib->sixTwo_baseMan, false, false);
    bool capped = false;
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        EXPECT_LE(At(Comp(i)).z, 52.5f);
        // Exact comparison works because 52.5 has an exact binary form and a capped player is put
        // on that very value. Without this flag the test would also pass if nobody had needed the
        // cap.
        capped = capped || At(Comp(i)).z == 52.5f;
    }
    EXPECT_TRUE(capped) << "the deepest defenders would stand past 52.5";
}

TEST_F(Setup, ThePuntReturnerStandsAt43OrDeepAt52) {
    // In the first row the returner is 22.9 past the ball. The same distance from 25 would put him
    // at 47.9, but he is held at 43. From 44 that limit would leave him behind the ball, so he
    // goes deep to 52 instead.
    const struct {
        float ballOn;
        float returnerZ;
    } cases[] = {{19.0f, 41.9f}, {25.0f, 43.0f}, {44.0f, 52.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballOn);
        Attacking(true);
        Spot(c.ballOn, 4);
        play->SetupPlay(&lib->spc_puntLeft, &lib->dspc_puntReturnLeft, false, false);
        EXPECT_EQ(play->playType, PlayType::Punt);
        EXPECT_NEAR(At(Comp(9)).z, c.returnerZ, 1e-4f);
        EXPECT_EQ(play->playType, PlayType::Punt);
    }
}

// The computer swaps in its own special-teams call, whatever defence is passed in. Every row
// passes an ordinary base defence, so a match with the listed layouts can only come from that
// swap.
TEST_F(Setup, TheComputersSpecialTeamsAnswerTheKick) {
    struct Case {
        const char* name;
        PlayDataOff* off;
        // More than one entry means that the choice may vary, and matching either of them is
        // enough.
        std::vector<const PlayData*> defences;  // what the computer may field
    };
    const Case cases[] = {
        {"field goal", &lib->spc_fieldGoal, {&lib->dspc_fgBlock}},
        {"punt", &lib->spc_puntRight, {&lib->dspc_puntBlock}},
        {"onside kick", &lib->spc_onsideKick, {&lib->dspc_kickRetOnside}},
        {"kickoff", &lib->spc_kickoffLeft, {&lib->dspc_kickRetMid, &lib->dspc_kickRetRight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(true);
        Spot(20.0f, 4);
        play->SetupPlay(c.off, &lib->fourThree_baseMan, false, false);
        // The defence's layout shows which play it fields.
        bool matched = false;
        // One defence counts as fielded only if all its slots agree in x and z. The positions are
        // compared with ==, so the sum has to be built in this order: regrouping the additions
        // could change the last bit. Hash 0 and no flip leave x as plain half layout values.
        for (const PlayData* d : c.defences) {
            const FormationPositions* f = d->GetFormation();
            bool all = true;
            for (int i = 0; i < PlayersManager::kSlots; ++i)
                all = all && At(Comp(i)).z == std::min((*f->zLocations)[i] * 0.5f + mm->ballOn + 0.4f, 52.5f) &&
                      At(Comp(i)).x == (*f->xLocations)[i] * 0.5f;
            matched = matched || all;
        }
        EXPECT_TRUE(matched);
    }
}

TEST_F(Setup, TheComputerTrailingLateAlwaysKicksOnsideAndTheUsersReturnStays) {
    // Several seeds show that the onside decision follows from the score and the clock and not
    // from a lucky draw. The generator is seeded again before each layout.
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        t->Gameplay().Seed(static_cast<uint64_t>(seed));
        Attacking(false);
        Spot(16.8f);
        mm->quarter = 4;
        ShowRemaining(50);
        // The computer kicks while four points behind in the fourth quarter, the situation that
        // forces the onside kick.
        mm->userScore = 14;
        mm->compScore = 10;
        // An ordinary kickoff is passed in, so the onside flag has to come from SetupPlay itself.
        // The play type stays Kickoff, and onside is told apart by the flag alone.
        play->SetupPlay(&lib->spc_kickoffMid, &lib->dspc_kickRetPinch, false, false);
        EXPECT_TRUE(mm->onsideKick);
        EXPECT_EQ(play->playType, PlayType::Kickoff);
        // The user's return: the kick-return layout, not the onside return's.
        const FormationPositions& ret = *lib->dspc_kickRetPinch.GetFormation();
        // Here 17.2 is the ball on 16.8 plus the defence's 0.4, with the usual limit of 52.5.
        EXPECT_NEAR(At(User(9)).z, std::min((*ret.zLocations)[9] * 0.5f + 17.2f, 52.5f), 1e-4f);
    }
}

TEST_F(Setup, TheOpeningKickReturnGetsTheComputersKickoff) {
    // Nothing was called for the computer's offence before the first kick.
    play->ShowKickReturnPlays();
    // Cleared after the return plays are shown, so that the pick itself has to supply a kickoff
    // for the computer.
    play->savedOffPlay = nullptr;
    Spot(16.8f);
    p1Panel->SelectPlay(1);
    EXPECT_EQ(play->playType, PlayType::Kickoff);
    EXPECT_TRUE(field->ballOnTee);
    EXPECT_TRUE(mm->ComputerSnapPending());
    EXPECT_FALSE(p1Panel->open());
}

TEST_F(Setup, PickingTheSameOffenceAgainCountsUp) {
    Attacking(true);
    Spot(20.0f);
    PlayData* a = &lib->sb_tailIso;
    PlayData* b = &lib->sb_shortOuts;
    // Picking a three times counts 0, 1, 2. The audible puts the count back to 0 even though it
    // names the same play, and the next a makes 1. A change to b starts again at 0. The defensive
    // pick also shows 0, yet the b after it gives 1: a turn on defence clears the count but not
    // the memory of the last offensive pick.
    const struct {
        PlayData* pick;
        bool audible;
        bool defending;
        int counter;
    } picks[] = {{a, false, false, 0}, {a, false, false, 1}, {a, false, false, 2}, {a, true, false, 0},
                 {a, false, false, 1}, {b, false, false, 0}, {b, false, false, 1}, {&lib->fourThree_baseMan, false, true, 0},
                 {b, false, false, 1}};
    int n = 0;
    for (const auto& p : picks) {
        SCOPED_TRACE(n++);
        Attacking(!p.defending);
        // A defensive pick is laid out against the saved offensive play, so one is supplied. It
        // differs from b on purpose, which shows that the counter does not compare with this
        // field.
        if (p.defending) play->savedOffPlay = &lib->sb_weakDive;
        play->SetPlay(p.pick, false, p.audible, !p.defending);
        EXPECT_EQ(play->samePlayCounter, p.counter);
        EXPECT_EQ(hud->visibleTimer, -35);
        EXPECT_FALSE(p1Panel->open());
    }
}

TEST_F(Setup, APuntOnATryIsRefusedAndThePanelStaysOpen) {
    Attacking(true);
    Spot(40.8f);
    mm->runningPat = true;
    p1Panel->showPlaysUI();
    // Lowered by hand, so that a true value later proves that a play was accepted and laid out.
    mm->allowSnap = false;
    play->SetPlay(&lib->spc_puntLeft, false, false, true);
    EXPECT_TRUE(p1Panel->open());
    EXPECT_FALSE(mm->allowSnap);
    // No state is reset between the two picks: the refusal has to leave the try and the panel
    // usable for a second choice.
    play->SetPlay(&lib->spc_fieldGoal, false, false, true);
    EXPECT_TRUE(mm->allowSnap);
    EXPECT_FLOAT_EQ(mm->ballOn, 40.8f) << "the kicked try";
}

TEST_F(Setup, ATwoPointTryIsPlayedFrom47) {
    Attacking(true);
    Spot(40.8f);
    mm->runningPat = true;
    play->SetPlay(&lib->gln_dive, false, false, true);
    EXPECT_FLOAT_EQ(mm->ballOn, 47.0f);
    // The ball is moved before the layout, so the position is measured from 47 and not from 40.8.
    // The two 0.3 terms are the attackers' gap and the quarterback's step, which cancel.
    EXPECT_NEAR(At(User(5)).z, 47.0f + (*lib->gln_dive.GetFormation()->zLocations)[5] * 0.5f - 0.3f + 0.3f, 1e-4f);
}

TEST_F(Setup, PreSnapButtonsShowForTheUsersRunsAndPassesOnly) {
    // The order of the rows matters: the hot route button is left up by the pass row, so the field
    // goal row has to take it down.
    const struct {
        const char* name;
        bool userAttacks;
        PlayData* pick;
        bool shown;
    } cases[] = {{"run", true, &lib->sb_tailIso, true},
                 {"pass", true, &lib->sb_shortOuts, true},
                 {"field goal", true, &lib->spc_fieldGoal, false},
                 {"defending", false, &lib->fourThree_baseMan, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(c.userAttacks);
        Spot(30.0f, 1);
        play->savedOffPlay = &lib->sb_weakDive;
        hud->ShowSnapButton();
        // In the rows that expect no buttons, the snap and audible buttons are put up first, so
        // SetPlay must hide them and cannot pass merely because they were already off.
        if (!c.shown) hud->audibleSelection->ShowAudibleBtn();
        play->SetPlay(c.pick, false, false, c.userAttacks);
        EXPECT_EQ(hud->snapButton->activeSelf(), c.shown);
        EXPECT_EQ(hud->audibleSelection->audibleBtn->activeSelf(), c.shown);
        EXPECT_EQ(hud->hotRouteButton->activeSelf(), c.shown);
    }
}

TEST_F(Setup, OnlyHumanKickersGetTheMeterAndTheShorterWait) {
    const struct {
        const char* name;
        QuickMatchType kind;
        bool userKicks;
        bool meter;
    } cases[] = {{"the user kicks", QuickMatchType::PlayerVsAI, true, true},
                 {"the computer kicks", QuickMatchType::PlayerVsAI, false, false},
                 {"player two kicks", QuickMatchType::PlayerVsPlayer, false, true},
                 {"a coached side kicks", QuickMatchType::CoachMode, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->quickMatchType = c.kind;
        // Clears the meter of the previous row, which would otherwise still count as an active
        // kick in a row that expects none.
        kick->Deactivate();
        Attacking(c.userKicks);
        Spot(30.0f, 4);
        play->SetupPlay(&lib->spc_fieldGoal, &lib->dspc_fgBlock, false, false);
        EXPECT_EQ(play->playType, PlayType::FG);
        EXPECT_EQ(mm->IsKick(), c.meter);
        if (c.meter) {
            // Slot 6 of the attacking team is the kicker. A better one gets a slower aim: accuracy
            // 80 gives 20 * 0.1 + 1.2 = 3.2, and accuracy 100 gives the minimum of 1.2.
            const int accuracy = (c.userKicks ? User(6) : Comp(6))->kickingAccuracy;  // from the roster
            EXPECT_FLOAT_EQ(kick->aimSpeed, static_cast<float>(100 - accuracy) * 0.1f + 1.2f);
        }
    }
    // The last row left the coached mode on, in which the user's side gets no meter, so the mode
    // is restored before the wait is checked.
    record->quickMatchType = QuickMatchType::PlayerVsAI;
    kick->Deactivate();
    Attacking(true);
    Spot(30.0f, 4);
    play->SetPlay(&lib->spc_fieldGoal, false, false, true);
    // An ordinary pick starts this timer at -35, as the counter test checks.
    EXPECT_EQ(hud->visibleTimer, -10) << "a human kick may start sooner";
}

// The match type is handed over at construction, so this variant needs a fixture class of its own
// and cannot just switch the mode inside a test.
class TwoPlayers : public PlaysFixture {
protected:
    TwoPlayers() : PlaysFixture(QuickMatchType::PlayerVsPlayer) {}
};

TEST_F(TwoPlayers, ThePlayIsLaidOutWhenBothHavePicked) {
    for (bool offenceFirst : {true, false}) {
        SCOPED_TRACE(offenceFirst);
        Attacking(true);
        Spot(20.0f);
        // Both flags are lowered because SetPlay lays out nothing until each side has picked. One
        // left raised would make the first pick look like the second.
        play->playSelectedOff = play->playSelectedDef = false;
        p1Panel->showPlaysUI();
        p2Panel->showPlaysUI();
        mm->runClock = true;
        mm->allowSnap = false;
        hud->HideOnScreenButtons();  // as the last snap left them
        PlayData* off = &lib->sb_shortOuts;
        PlayData* def = &lib->fourThree_baseMan;

        if (offenceFirst) {
            play->SetPlay(off, true, false, true);
            EXPECT_TRUE(play->playSelectedOff);
            EXPECT_FALSE(mm->runClock) << "the clock waits for the defence";
            EXPECT_FALSE(p1Panel->open());
            EXPECT_TRUE(p2Panel->open());
        } else {
            play->SetPlay(def, false, false, false);
            EXPECT_TRUE(play->playSelectedDef);
            EXPECT_TRUE(mm->runClock) << "the clock runs on while the offence chooses";
            EXPECT_TRUE(p1Panel->open());
            EXPECT_FALSE(p2Panel->open());
        }
        EXPECT_FALSE(mm->allowSnap) << "nothing is laid out after one pick";
        // The pre-snap buttons wait for the play too: an audible now would have nothing to change.
        EXPECT_FALSE(hud->snapButton->activeSelf());
        EXPECT_FALSE(hud->audibleSelection->audibleBtn->activeSelf());
        EXPECT_FALSE(hud->hotRouteButton->activeSelf());

        // The second pick completes the pair in either order and triggers the layout. From here on
        // both orders must end in the same state, including a running clock.
        if (offenceFirst) play->SetPlay(def, false, false, false);
        else play->SetPlay(off, true, false, true);
        EXPECT_TRUE(mm->allowSnap);
        EXPECT_TRUE(hud->audibleSelection->audibleBtn->activeSelf()) << "the pass is laid out";
        EXPECT_TRUE(mm->runClock);
        EXPECT_FALSE(p1Panel->open());
        EXPECT_FALSE(p2Panel->open());
        EXPECT_EQ(play->savedDefPlay, &lib->fourThree_baseMan);
        EXPECT_EQ(play->playType, PlayType::Pass);
        // The offence's flip is the one laid out.
        const auto& xs = *lib->sb_shortOuts.GetFormation()->xLocations;
        // The offence picked with flip and the defence without, so a negative x shows that the
        // offence's choice is used even when the defence picks last.
        EXPECT_NEAR(At(User(0)).x, -xs[0] * 0.5f, 1e-4f);

        // An audible after both picks changes the offence and keeps the defence.
        play->SetPlay(&lib->sb_tailIso, false, true, true);
        EXPECT_EQ(play->playType, PlayType::Run);
        EXPECT_EQ(play->savedDefPlay, &lib->fourThree_baseMan);

        // Lowers both pick flags, so the next down waits for two new choices.
        play->CleanUpPlay();
        EXPECT_FALSE(play->playSelectedOff);
        EXPECT_FALSE(play->playSelectedDef);
    }
}

// The computer's snap for an offence nobody steers.
class ComputerSnap : public PlaysFixture {};

TEST_F(ComputerSnap, TheComputerSnapsItsOffenceAfterThreeToFourAndAHalfSeconds) {
    Attacking(false);
    Spot(20.0f);
    play->savedOffPlay = &lib->sb_tailIso;
    play->SetPlay(&lib->fourThree_baseMan, false, false, false);
    EXPECT_TRUE(mm->ComputerSnapPending());
    // RunSeconds adds a frame, so this is 175 frames or about 2.92 s, just short of the earliest
    // snap. The next call brings the total to 278 frames, about 4.63 s, just past the latest one.
    // Both bounds hold whatever delay is drawn.
    RunSeconds(2.9);
    EXPECT_FALSE(play->playActive);
    RunSeconds(1.7);
    EXPECT_TRUE(play->playActive);
    EXPECT_FALSE(mm->allowSnap);
    EXPECT_FALSE(mm->ComputerSnapPending());
}

TEST_F(ComputerSnap, AWaitLeftFromAnEarlierSetUpNeverSnapsTheHumansPlay) {
    const struct {
        const char* name;
        // Takes the manager as a parameter because a plain function pointer accepts only lambdas
        // that capture nothing.
        void (*between)(MatchManager&);
    } cases[] = {
        {"set up again", [](MatchManager&) {}},
        {"timeout, then a new pick",
         [](MatchManager& m) {
             m.checkForEnd = false;
             m.CallTimeOut(MatchManager::Team::player1);
             EXPECT_FALSE(m.ComputerSnapPending());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the timeout that the previous row may have called, so each row starts from the
        // same state.
        mm->EndTimeOut();
        mm->userTimeouts = 3;
        play->playActive = false;
        Attacking(false);
        Spot(20.0f);
        play->savedOffPlay = &lib->sb_tailIso;
        play->SetPlay(&lib->fourThree_baseMan, false, false, false);
        // One second is well inside the shortest wait, so the computer's snap is still pending
        // when the situation changes.
        RunSeconds(1.0);
        c.between(*mm);
        // The user now has the ball (the period ended, or the side changed) and picks.
        Attacking(true);
        play->SetPlay(&lib->sb_shortOuts, false, false, true);
        EXPECT_FALSE(mm->ComputerSnapPending());
        // Far longer than the longest wait of 4.5 seconds: a leftover one would certainly have
        // fired by now.
        RunSeconds(10.0);
        EXPECT_FALSE(play->playActive) << "only the human snaps his own offence";
        EXPECT_TRUE(mm->allowSnap);
    }
}

TEST_F(ComputerSnap, ASecondArmingLeavesOneWaitPending) {
    Attacking(false);
    Spot(20.0f);
    play->savedOffPlay = &lib->sb_tailIso;
    play->SetPlay(&lib->fourThree_baseMan, false, false, false);
    // Taken after SetPlay has armed the first wait, so the count already includes it. Arming twice
    // more must not raise it, or a second wait could snap a later play.
    const size_t before = t->scheduler.Count();
    mm->ArmComputerSnap();
    mm->ArmComputerSnap();
    EXPECT_EQ(t->scheduler.Count(), before);
    mm->CancelComputerSnap();
    EXPECT_FALSE(mm->ComputerSnapPending());
}

}  // namespace
